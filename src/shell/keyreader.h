#pragma once

#include "ibtmexpw.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QWidget;

// The keys the reader has seen lately: a key held on the reader is typed once, and again
// only after it has been away for a while.
class T_1WireList final {
public:
    struct TLine {
        QString Text; // the 64-bit ROM number, words 7 down to 0, two digits each
        T_OneWire::TRom Rom{};
        qint16 Countdown = 0;
    };

    // Polls with no key on the reader before a key seen counts as gone.
    static constexpr qint16 Hold_Polls = 30;

    const std::vector<TLine>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    // A poll found no key: every key ages by one; those that ran out are forgotten.
    void Age();
    // A poll found this key. True when it was not in the list; its countdown starts again.
    bool Touch(const T_OneWire::TRom& rom);

private:
    std::vector<TLine> m_lines;
};

// The 16-digit text of a ROM number (words 7 down to 0).
QString Rom_Text(const T_OneWire::TRom& rom);
// The 12-digit key code of a ROM number (serial number words 6 down to 1).
QString Rom_Key_Code(const T_OneWire::TRom& rom);

// One look at the reader: opens a session, sets the reader up when needed, asks for the
// next key and ends the session. Answers the code to type: the code of a touch-memory key
// (family 1) newly put on the reader, else empty.
QString KeyReaderIdle(iBTMEXPW& library, T_1WireList& LB_1Wire);

// Types a key code into an open key-code editor as the keyboard would: End, twelve
// Backspaces, the characters from the last one to the first, Enter. The editor's own
// character filter and the table's Enter handling apply.
void Send_Key_Code(QWidget* editor, const QString& code);

// The touch-memory reader of the main window: bound to the port of the settings (by the
// pages for a model with keys, and again by "Применить" of the settings dialog), polled
// while a key-code editor is open and the reader is available, freed with the window.
class T_KeyReader final : public QObject {
    Q_OBJECT

public:
    static constexpr int Poll_Interval_Ms = 40;

    explicit T_KeyReader(TOneWireOpener opener = Open_Vendor_Library, QObject* parent = nullptr);
    ~T_KeyReader() override;

    bool Load_Library(qint32 port);
    void Free_Library();

    // The key page's code editor has opened (and shows): the seen keys are forgotten and
    // the poll runs until the editor closes or goes.
    void KEY_SG_ME_Code_Enter(QWidget* editor);
    // One poll; the timer calls it.
    void Poll();

    bool Polling() const { return m_timer.isActive(); }
    iBTMEXPW& Library() { return m_library; }
    const T_1WireList& LB_1Wire() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();
    bool Editor_Open() const;

    iBTMEXPW m_library;
    T_1WireList m_seen;
    QPointer<QWidget> m_editor;
    QTimer m_timer;
};
