#pragma once

#include "modalform.h"

class QPlainTextEdit;
class QPushButton;

// The raw text of the last opened configuration file; parsing reads it from here.
class TFormDebug final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormDebug(QWidget* parent = nullptr);

    // Exactly the text last set, line ends and NULs included.
    const QString& Text() const;
    void Set_Text(const QString& text);

    QPlainTextEdit* const memo_Debug;
    QPushButton* const B_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill_Memo();

    QString m_text;
    bool m_memoStale = false;
};
