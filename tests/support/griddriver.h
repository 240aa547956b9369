#pragma once

#include "editclb.h"
#include "editlb.h"
#include "editsg.h"
#include "maskededits.h"

#include <QHeaderView>
#include <QTest>

#include <algorithm>
#include <functional>

// Drives a table page's grid as the user does: a cell made current and opened with Enter, an
// item chosen or checked in the pop-up, a text typed, the pop-up closed with Enter or Esc.
// Each step answers whether it could be done.
class TGridDriver final {
public:
    // Grid answers the page's table now (a rebuild may make a new one).
    explicit TGridDriver(std::function<TEditSG*()> Grid) : m_table(std::move(Grid)) {}

    TEditSG* Grid() const { return m_table(); }

    template <class E> E* Editor(int Col, int Row) const {
        TPopupForm* form = Grid()->Cell_Editor(Col, Row);
        return form ? qobject_cast<E*>(form->Editor()) : nullptr;
    }

    bool Open(int Col, int Row) const {
        Grid()->setFocus();
        Grid()->Set_Current(Col, Row);
        QTest::keyClick(Grid(), Qt::Key_Return);
        return Grid()->Open_Editor() != nullptr;
    }

    // The item with that text (or the part before "|") made current, then Key.
    bool Choose(int Col, int Row, const QString& Text, Qt::Key Key = Qt::Key_Return) const {
        if (!Open(Col, Row)) return false;
        auto* list = Editor<TEditLB>(Col, Row);
        if (list == nullptr) list = qobject_cast<TEditLB*>(Grid()->Open_Editor()->Editor());
        if (list == nullptr) return false;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == Text ||
                list->item(i)->text().section(u'|', 0, 0) == Text) {
                list->setCurrentRow(i);
                QTest::keyClick(list, Key);
                return Grid()->Open_Editor() == nullptr;
            }
        }
        return false;
    }

    // Exactly the items Indexes checked (Space on each that must change), then Key.
    bool Check(int Col, int Row, const std::vector<int>& Indexes,
               Qt::Key Key = Qt::Key_Return) const {
        if (!Open(Col, Row)) return false;
        auto* list = qobject_cast<TEditCLB*>(Grid()->Open_Editor()->Editor());
        if (list == nullptr) return false;
        for (int i = 0; i < list->count(); ++i) {
            const bool wanted = std::find(Indexes.begin(), Indexes.end(), i) != Indexes.end();
            if (list->Checked(i) == wanted) continue;
            list->setCurrentRow(i);
            QTest::keyClick(list, Qt::Key_Space);
        }
        QTest::keyClick(list, Key);
        return Grid()->Open_Editor() == nullptr;
    }

    // Space on each of the items Indexes once (a preset ticks its groups), then Key.
    bool Toggle(int Col, int Row, const std::vector<int>& Indexes,
                Qt::Key Key = Qt::Key_Return) const {
        if (!Open(Col, Row)) return false;
        auto* list = qobject_cast<TEditCLB*>(Grid()->Open_Editor()->Editor());
        if (list == nullptr) return false;
        for (const int i : Indexes) {
            list->setCurrentRow(i);
            QTest::keyClick(list, Qt::Key_Space);
        }
        QTest::keyClick(list, Key);
        return Grid()->Open_Editor() == nullptr;
    }

    bool Type(int Col, int Row, const QString& Text, Qt::Key Key = Qt::Key_Return) const {
        if (!Open(Col, Row)) return false;
        auto* edit = qobject_cast<TMaskEdit*>(Grid()->Open_Editor()->Editor());
        if (edit == nullptr) return false;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : Text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(edit, Key);
        return Grid()->Open_Editor() == nullptr;
    }

    // The width of data column Col (hidden: 0).
    int Width(int Col) const {
        const int column = Col - Grid()->FixedCols();
        return Grid()->isColumnHidden(column) ? 0 : Grid()->columnWidth(column);
    }

private:
    std::function<TEditSG*()> m_table;
};
