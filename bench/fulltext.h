#pragma once

#include <QByteArray>
#include <QtGlobal>

// An installer's full configuration of a model as file bytes: every loop, key, phone and
// expander filled in. Makes the model current.
QByteArray Full_Config_Text(quint8 model);
// The selectable model whose full configuration is the largest, and the smallest.
quint8 Largest_Config_Model();
quint8 Smallest_Config_Model();
