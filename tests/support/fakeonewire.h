#pragma once

#include "ibtmexpw.h"

#include <QList>

#include <optional>

// A reader that follows a script, and tells what it was asked.
struct TOneWireScript {
    QList<std::optional<T_OneWire::TRom>> Keys; // what each search finds; empty: nothing
    qint32 Session = 1;                         // the handle a session opens with
    qint16 Setup = 1;                           // what the reader answers to its setup
    QList<qint16> Ports;                        // the port of every session opened
    int Open_Sessions = 0;                      // opened and not yet ended
    int Setup_Calls = 0;
    int Next_Calls = 0;
    int Opened = 0; // libraries loaded
    int Alive = 0;  // libraries loaded and not yet freed
    bool Absent = false;
};

class TFakeOneWire final : public T_OneWire {
public:
    explicit TFakeOneWire(TOneWireScript& script) : m_script(script) {
        ++m_script.Opened;
        ++m_script.Alive;
    }
    ~TFakeOneWire() override { --m_script.Alive; }
    TFakeOneWire(const TFakeOneWire&) = delete;
    TFakeOneWire& operator=(const TFakeOneWire&) = delete;

    qint32 TMExtendedStartSession(qint16 portNum, qint16 portType) override {
        m_script.Ports << (portType == 5 ? portNum : qint16(-1));
        if (m_script.Session > 0) ++m_script.Open_Sessions;
        return m_script.Session;
    }
    void TMEndSession(qint32) override { --m_script.Open_Sessions; }
    qint16 TMSetup(qint32) override {
        ++m_script.Setup_Calls;
        return m_script.Setup;
    }
    qint16 TMNext(qint32, QByteArray&) override {
        ++m_script.Next_Calls;
        m_found = m_script.Keys.isEmpty() ? std::nullopt : m_script.Keys.takeFirst();
        return m_found ? 1 : 0;
    }
    qint16 TMRom(qint32, QByteArray&, TRom& rom) override {
        rom = m_found.value_or(TRom{});
        return 1;
    }

private:
    TOneWireScript& m_script;
    std::optional<TRom> m_found;
};

inline TOneWireOpener Fake_Opener(TOneWireScript& script) {
    return [&script]() -> std::unique_ptr<T_OneWire> {
        if (script.Absent) return nullptr;
        return std::make_unique<TFakeOneWire>(script);
    };
}
