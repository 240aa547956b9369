#pragma once

#include "modalform.h"

// "O программе": the program's name and version.
class TFormAbout final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

    static QString Version_Line() { return QStringLiteral("Версия : 4.5.28.0"); }
};
