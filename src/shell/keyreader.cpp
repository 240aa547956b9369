/*
 * Polls a touch-memory reader while a key-code editor is open and types the code of each newly
 * placed key into that editor as posted key presses. T_KeyReader's timer calls Poll every
 * Poll_Interval_Ms, and Poll asks KeyReaderIdle, which runs one library session and checks
 * T_1WireList so that a key held on the reader gives its code only once. KEY_SG_ME_Code_Enter
 * starts the timer only when the library is already loaded, so Load_Library must come first. Stop
 * ends polling when the editor hides or is destroyed, or when the library is freed.
 */
#include "keyreader.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Code_Length = 12;
constexpr qint16 Touch_Memory_Family = 1;

// A ROM word holds one byte.
QString Byte_Hex(qint16 word) {
    // Only the low byte of the word counts; for example word 0x0A gives "0A": two digits,
    // zero-padded, upper case.
    return QStringLiteral("%1").arg(word & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

// Walks down from index from to downTo inclusive, so 7..0 gives 16 digits and 6..1 gives the 12
// serial digits.
QString Words_Hex(const T_OneWire::TRom& rom, int from, int downTo) {
    QString text;
    for (int i = from; i >= downTo; --i)
        text += Byte_Hex(rom[static_cast<std::size_t>(i)]);
    return text;
}

void Post_Key(QWidget* editor, int key, const QString& text = {}) {
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

} // namespace

QString Rom_Text(const T_OneWire::TRom& rom) {
    return Words_Hex(rom, 7, 0);
}

QString Rom_Key_Code(const T_OneWire::TRom& rom) {
    return Words_Hex(rom, 6, 1);
}

void T_1WireList::Age() {
    for (auto line = m_lines.begin(); line != m_lines.end();) {
        // A line at zero is erased on the next empty poll: after Touch sets 30, thirty empty polls
        // bring it to 0 and the 31st removes it, about 1.24 s at 40 ms.
        if (line->Countdown < 1) {
            line = m_lines.erase(line);
            continue;
        }
        --line->Countdown;
        ++line;
    }
}

// A key still on the reader keeps its place: it is typed again only once it was away.
bool T_1WireList::Touch(const T_OneWire::TRom& rom) {
    // Matching uses all 16 digits, family and check byte included.
    const QString text = Rom_Text(rom);
    const auto seen = std::find_if(m_lines.begin(), m_lines.end(),
                                   [&text](const TLine& line) { return line.Text == text; });
    if (seen != m_lines.end()) {
        seen->Countdown = Hold_Polls;
        return false;
    }
    m_lines.push_back({text, rom, Hold_Polls});
    return true;
}

QString KeyReaderIdle(iBTMEXPW& library, T_1WireList& LB_1Wire) {
    T_OneWire* reader = library.Library();
    if (reader == nullptr) return {};
    const qint32 session = reader->TMExtendedStartSession(library.PortNum(), library.PortType());
    // No session was opened, so there is nothing to end.
    if (session <= 0) return {};
    if (!library.Setup_Done) {
        const qint16 ready = reader->TMSetup(session);
        // Only answers 1 and 2 count as ready; any other answer leaves Setup_Done false and setup
        // is tried again on the next poll.
        library.Setup_Done = ready == 1 || ready == 2;
    }
    QString code;
    if (library.Setup_Done) {
        T_OneWire::TRom rom{};
        // Any answer but 1 counts as no key on the reader.
        if (reader->TMNext(session, library.State) != 1) {
            LB_1Wire.Age();
        } else {
            reader->TMRom(session, library.State, rom);
            // Touch runs for every family, so any key keeps its place in the list, but only family
            // 1 yields a code.
            if (LB_1Wire.Touch(rom) && rom[0] == Touch_Memory_Family) code = Rom_Key_Code(rom);
        }
    }
    // Once a session is open, it is ended on every path.
    reader->TMEndSession(session);
    return code;
}

// The characters go last to first: the key table shows codes in that order.
void Send_Key_Code(QWidget* editor, const QString& code) {
    // End, then twelve Backspaces, clear a code of Code_Length characters before the new one is
    // typed.
    Post_Key(editor, Qt::Key_End);
    for (int i = 0; i < Code_Length; ++i)
        Post_Key(editor, Qt::Key_Backspace, QStringLiteral("\b"));
    for (auto c = code.crbegin(); c != code.crend(); ++c)
        Post_Key(editor, c->toUpper().unicode(), QString(*c));
    Post_Key(editor, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::beep();
}

T_KeyReader::T_KeyReader(TOneWireOpener opener, QObject* parent)
    : QObject(parent), m_library(std::move(opener)) {
    setObjectName(QStringLiteral("KeyReader"));
    m_timer.setInterval(Poll_Interval_Ms);
    connect(&m_timer, &QTimer::timeout, this, &T_KeyReader::Poll);
}

T_KeyReader::~T_KeyReader() {
    Free_Library();
}

bool T_KeyReader::Load_Library(qint32 port) {
    return m_library.Load_Library(port);
}

void T_KeyReader::Free_Library() {
    Stop();
    m_library.Free_Library();
}

void T_KeyReader::KEY_SG_ME_Code_Enter(QWidget* editor) {
    Stop();
    m_seen.Clear();
    m_editor = editor;
    // The editor is remembered even when no poll starts; Stop has already removed the filter from
    // any earlier editor.
    if (editor == nullptr || !m_library.Loaded()) return;
    editor->installEventFilter(this);
    m_timer.start();
}

bool T_KeyReader::Editor_Open() const {
    return m_editor != nullptr && m_editor->isVisible();
}

void T_KeyReader::Poll() {
    if (!Editor_Open() || !m_library.Loaded()) {
        Stop();
        return;
    }
    const QString code = KeyReaderIdle(m_library, m_seen);
    // The editor may have gone while the library was asked.
    if (!code.isEmpty() && Editor_Open()) Send_Key_Code(m_editor, code);
}

void T_KeyReader::Stop() {
    m_timer.stop();
    if (m_editor != nullptr) m_editor->removeEventFilter(this);
    m_editor = nullptr;
}

// The poll ends with the editor: closed (hidden) or destroyed.
bool T_KeyReader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::Hide) Stop();
    return QObject::eventFilter(watched, event);
}
