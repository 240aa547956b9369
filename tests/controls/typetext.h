#pragma once

#include <QString>
#include <QTest>

// Types each character as a key press carrying it: QTest::keyClicks takes Latin-1 only.
inline void Type_Text(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const char latin = c.toLatin1();
        if (c.unicode() < 0x80 && latin != 0)
            QTest::keyClick(widget, latin);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
