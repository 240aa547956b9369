#pragma once

#include "modalform.h"

#include <QByteArray>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The raw text of the last opened configuration file, as the open parsed it. The memo
// shows its beginning, and only while the window is shown: a text under the size cap may
// hold millions of lines, or one line of megabytes. A file's text is kept as its bytes; it
// is decoded only when someone looks at it.
class TFormDebug final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormDebug(QWidget* parent = nullptr);

    // The most the memo shows: lines, characters in all, and characters of one line.
    static constexpr int Shown_Lines = 20000;
    static constexpr qsizetype Shown_Chars = 1024 * 1024;
    static constexpr qsizetype Shown_Line_Chars = 1000;

    // Exactly the text last set, line ends and NULs included; the bytes of a file read as
    // their Windows-1251 text, each NUL as a line feed.
    const QString& Text() const;
    void Set_Text(const QString& text);
    // A file's Windows-1251 bytes, NULs and all.
    void Set_Bytes(const QByteArray& bytes);
    // Whether the text is held as a file's bytes, which Bytes() then gives; until the text
    // is first asked for, which decodes them.
    bool Has_Bytes() const { return m_hasBytes; }
    const QByteArray& Bytes() const { return m_bytes; }
    // What the memo shows of text: its first lines, each ended by LF, long lines cut.
    static QString Shown_Part(QStringView text);

    QPlainTextEdit* const memo_Debug;
    QPushButton* const B_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill_Memo();

    void Hold(const QString& text, const QByteArray& bytes, bool asBytes);

    // A file's text is held as its bytes until it is first asked for.
    mutable QByteArray m_bytes;
    mutable bool m_hasBytes = false;
    mutable QString m_text;
    bool m_memoStale = false;
};
