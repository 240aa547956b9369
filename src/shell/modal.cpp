#include "modal.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>

namespace Modal {

namespace {

THook& Hook() {
    static THook hook;
    return hook;
}

// A completer's pop-up belongs to its dialog: it closes with the dialog and stays closed
// while the dialog is hidden. (Qt's file dialog completes a typed path again when its file
// model has read a folder, which may be after the dialog closed; the pop-up then sits on
// the screen and swallows the next click.)
class TCompleterGuard final : public QObject {
public:
    explicit TCompleterGuard(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        setObjectName(QStringLiteral("CompleterGuard"));
        for (QCompleter* completer : dialog.findChildren<QCompleter*>())
            if (QAbstractItemView* popup = completer->popup()) popup->installEventFilter(this);
        connect(&dialog, &QDialog::finished, this, [this] { Hide_Popups(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !m_dialog.isVisible())
            QMetaObject::invokeMethod(
                watched, [this] { Hide_Popups(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void Hide_Popups() {
        for (QCompleter* completer : m_dialog.findChildren<QCompleter*>())
            if (QAbstractItemView* popup = completer->popup(); popup && !m_dialog.isVisible())
                popup->hide();
    }

    QDialog& m_dialog;
};

void Guard_Completers(QDialog& dialog) {
    const QString name = QStringLiteral("CompleterGuard");
    if (dialog.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr)
        new TCompleterGuard(dialog);
}

} // namespace

int Exec(QDialog& dialog) {
    Guard_Completers(dialog);
    if (Hook()) {
        const THook hook = Hook(); // the hook may replace itself while it runs
        return hook(dialog);
    }
    return dialog.exec();
}

void Set_Test_Hook(THook hook) {
    Hook() = std::move(hook);
}

bool Has_Test_Hook() {
    return static_cast<bool>(Hook());
}

THookScope::THookScope(THook hook) : m_previous(std::move(Hook())) {
    Hook() = std::move(hook);
}

THookScope::~THookScope() {
    Hook() = std::move(m_previous);
}

} // namespace Modal
