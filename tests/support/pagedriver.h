#pragma once

#include "comdeviceconfig.h"
#include "devicescope.h"
#include "paramschema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// Every value the document holds, entry by entry, to tell whether anything wrote to it.
inline QStringList Document_Snapshot(const T_ComDevice_Config& doc) {
    QStringList values;
    for (int id = 0; id < u_DevCommand_Base::ParamIdCount; ++id) {
        for (const T_ComDevice& e : doc.Entries(id)) {
            QString line = QString::number(id) + u':' + QString::number(e.Value1) + u',' +
                           QString::number(e.Value2) + u',' + e.Text1 + u',' + e.Text2;
            for (int k = 1; k <= T_ComDevice::ListSize; ++k)
                line += u',' + QString::number(e.List1[k]) + u'/' + QString::number(e.List2[k]);
            values << line;
        }
    }
    return values;
}

// Types each character as a key press carrying it (QTest::keyClicks takes Latin-1 only).
inline void Type_Text(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clears an edit the way the user does (select all, Backspace), then types text.
inline void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    Type_Text(edit, text);
}

// Puts text in the place of an edit's whole text the way the user does: pasted with Ctrl+V,
// or typed over it.
inline void Enter_Text(QLineEdit* edit, const QString& text, bool pasted) {
    if (!pasted) {
        Retype(edit, text);
        return;
    }
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// One page offscreen over a document of a model: made, built for the model, drawn and shown
// in a window of its own, as the main window would. Makes the model current while it lives.
template <class Page> class TPageDriver final {
public:
    using TMake = std::function<Page*(T_ComDevice_Config& doc, QWidget* parent)>;

    explicit TPageDriver(TMake make = [](T_ComDevice_Config& doc,
                                         QWidget* parent) { return new Page(doc, parent); })
        : m_make(std::move(make)) {}

    // The page over a fresh document of model (filled by fill), built and drawn, on screen.
    bool Open(quint8 model, const std::function<void(T_ComDevice_Config&)>& fill = {}) {
        Close();
        m_device = std::make_unique<TDeviceScope>(model);
        Doc = std::make_unique<T_ComDevice_Config>(model);
        if (fill) fill(*Doc);
        Window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Window.get());
        P = m_make(*Doc, Window.get());
        layout->addWidget(P);
        Window->resize(1000, 640);
        P->Create_();
        P->Redraw_();
        Window->show();
        QApplication::setActiveWindow(Window.get());
        return QTest::qWaitForWindowActive(Window.get());
    }
    // The model made current again and the page built for it, as a model switch does.
    void Rebuild(quint8 model) {
        m_device.reset();
        m_device = std::make_unique<TDeviceScope>(model);
        Doc->Set_Device(model);
        P->Create_();
        P->Redraw_();
    }
    void Close() {
        Window.reset();
        P = nullptr;
        Doc.reset();
        m_device.reset();
    }

    template <class W = QWidget> W* Find(const QString& name) const {
        return P->template findChild<W*>(name);
    }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }

    // Saves a picture of the page when VELMORA_GRAB_DIR names a folder; false when the page
    // gives no picture or it cannot be saved.
    bool Grab(const QString& name) const {
        const QPixmap shot = P->grab();
        const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR");
        return !shot.isNull() && (dir.isEmpty() || shot.save(QDir(dir).filePath(name)));
    }

    std::unique_ptr<T_ComDevice_Config> Doc;
    std::unique_ptr<QWidget> Window;
    Page* P = nullptr;

private:
    TMake m_make;
    std::unique_ptr<TDeviceScope> m_device;
};

// Every visible control of a page lies whole inside it (its name when one does not; empty
// when all do).
inline QString First_Cut(const QWidget* page) {
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->width() == 0) continue;
        if (!page->rect().contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size())))
            return w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    }
    return {};
}
