#pragma once

#include "page.h"

#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

// A page holding the named edits of a real one; it counts its redraws. Stands in for a page
// that is not built yet, and for a page whose own behaviour a test does not want.
class TFakePage : public T_Page {
public:
    TFakePage(T_ComDevice_Config& doc, const QStringList& editNames)
        : T_Page(doc, TFocusTracker::TSlot::None) {
        auto* layout = new QVBoxLayout(this);
        for (const QString& name : editNames) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            layout->addWidget(edit);
        }
    }
    void Create_() override {}
    void Redraw_() override { ++Redraws; }
    QLineEdit* Edit(const QString& name) const { return findChild<QLineEdit*>(name); }

    int Redraws = 0;
};
