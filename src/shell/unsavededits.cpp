#include "unsavededits.h"

#include "analyz_write.h"
#include "devicecatalogue.h"
#include "formasksave.h"
#include "formmain.h"
#include "modal.h"
#include "popups.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

using namespace u_DevCommand_Base;

T_UnsavedEdits::T_UnsavedEdits(TFormMain& main) : QObject(&main), m_main(main) {
    setObjectName(QStringLiteral("UnsavedEdits"));
}

// The writer's text is what a save would put in the file: an edit that changes it is one
// the user would lose, and one that does not would not be kept by saving either.
QStringList T_UnsavedEdits::Text() const {
    QStringList lines;
    Analyz::Write_Config_Text(m_main.Document(), lines);
    return lines;
}

// Unloading right away would walk the pages where the command did not; waiting for the
// first input costs nothing, as nothing but input changes what the pages show.
void T_UnsavedEdits::Mark_Unchanged() {
    if (m_state != TState::Pending) QCoreApplication::instance()->installEventFilter(this);
    m_state = TState::Pending;
}

void T_UnsavedEdits::Keep() {
    QCoreApplication::instance()->removeEventFilter(this);
    m_state = TState::Kept;
    m_main.UnLoad_All();
    m_unchanged = Text();
    m_device = Get_Current_Device();
}

namespace {

// The pointer passing over a window changes nothing: Qt counts entering, leaving and hovering
// as input events too, and the pointer stands over the window as it first appears.
bool Is_Passing_Pointer(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    default:
        return false;
    }
}

// Every key, click, wheel turn, touch or drop counts, wherever it goes: the key reader types
// into the pages through posted keys, and a pop-up editor is a window of its own.
bool Is_User_Input(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::InputMethod || type == QEvent::DragEnter || type == QEvent::Drop)
        return true;
    return event.isInputEvent() && !Is_Passing_Pointer(event);
}

} // namespace

bool T_UnsavedEdits::eventFilter(QObject* watched, QEvent* event) {
    if (m_state == TState::Pending && Is_User_Input(*event)) Keep();
    return QObject::eventFilter(watched, event);
}

bool T_UnsavedEdits::Is_Changed() {
    // No input since the mark: nothing the user did can be lost, and the pages need not be
    // made and unloaded for a command that throws them away (a close right after the start).
    if (m_state != TState::Kept) return false;
    m_main.UnLoad_All();
    return Get_Current_Device() != m_device || Text() != m_unchanged;
}

TFormAskSave& T_UnsavedEdits::FormAskSave() {
    if (!m_ask) m_ask = new TFormAskSave(&m_main);
    return *m_ask;
}

// A save that is cancelled or fails stops the command too: nothing is thrown away.
bool T_UnsavedEdits::May_Discard() {
    Close_Popups();
    if (!Is_Changed()) return true;
    switch (FormAskSave().ShowModal()) {
    case Modal::mrYes:
        return m_save && m_save();
    case Modal::mrNo:
        return true;
    default:
        return false;
    }
}

bool T_UnsavedEdits::May_End_Session(bool mayAsk) {
    return !mayAsk || May_Discard();
}

namespace {

// Qt 6 tells the end of the session only through this request: no close reaches the window.
void Follow_Session(T_UnsavedEdits& edits) {
#if QT_CONFIG(sessionmanager)
    if (qGuiApp == nullptr) return;
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &edits,
                     [&edits](QSessionManager& manager) {
                         const bool mayAsk = manager.allowsInteraction();
                         const bool mayEnd = edits.May_End_Session(mayAsk);
                         if (mayAsk) manager.release();
                         if (!mayEnd) manager.cancel();
                     });
#else
    Q_UNUSED(edits);
#endif
}

} // namespace

T_UnsavedEdits& Install_Unsaved_Edits(TFormMain& main) {
    auto* edits = new T_UnsavedEdits(main);
    Follow_Session(*edits);
    return *edits;
}
