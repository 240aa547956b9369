#pragma once

#include "modalform.h"

class QLabel;
class QPushButton;

// The yellow error window of every check and file command.
class TFormErrorMessage final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormErrorMessage(QWidget* parent = nullptr);

    // Continue and Fix shown as asked, Set default hidden.
    void SetMessages(const QString& message, const QString& recommendation, bool showContinue,
                     bool showFix);
    // Fix shown, Continue hidden, Set default as asked: 1 = set the default, 4 = fix.
    void SetErrorContinue(const QString& message, const QString& recommendation, bool showDefault);

    // Captions by button tag.
    static QString Caption(int tag);

    QLabel* const ST_Message;
    QLabel* const ST_Recomendation;
    QPushButton* const B_Continue;
    QPushButton* const B_Cancel; // "Исправить": the default and the Escape button
    QPushButton* const B_Default;

protected:
    int Escape_Result() const override;
    void showEvent(QShowEvent* event) override;

private:
    void Set_Texts(const QString& message, const QString& recommendation);
    void Build_Layout();
};
