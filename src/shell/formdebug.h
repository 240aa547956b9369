#pragma once

#include "modalform.h"

class QPlainTextEdit;
class QPushButton;

// The raw text of the last opened configuration file; parsing reads it from here. The
// memo shows its beginning, and only while the window is shown: a text under the size
// cap may hold millions of lines, or one line of megabytes.
class TFormDebug final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormDebug(QWidget* parent = nullptr);

    // The most the memo shows: lines, characters in all, and characters of one line.
    static constexpr int Shown_Lines = 20000;
    static constexpr qsizetype Shown_Chars = 1024 * 1024;
    static constexpr qsizetype Shown_Line_Chars = 1000;

    // Exactly the text last set, line ends and NULs included.
    const QString& Text() const;
    void Set_Text(const QString& text);
    // What the memo shows of text: its first lines, each ended by LF, long lines cut.
    static QString Shown_Part(QStringView text);

    QPlainTextEdit* const memo_Debug;
    QPushButton* const B_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill_Memo();

    QString m_text;
    bool m_memoStale = false;
};
