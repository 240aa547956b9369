#pragma once

#include "modalform.h"

class QLabel;
class QPushButton;

// The green notice window: a message, a recommendation and one or two buttons.
class TFormOkMessage final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormOkMessage(QWidget* parent = nullptr);

    // align: 0 left, 1 right, 2 centre. continueTag 1..3 picks the Continue caption;
    // any other tag leaves the button as it was.
    void SetMessages(const QString& message, const QString& recommendation, int align,
                     int continueTag, bool showCancel);

    // Captions by button tag.
    static QString Caption(int tag);
    int Continue_Tag() const { return m_continueTag; }

    QLabel* const StaticTextMessage;
    QLabel* const StaticTextRecomendation;
    QPushButton* const BitBtnContinue;
    QPushButton* const BitBtnCancel; // "Отказаться": the default and the Escape button

protected:
    int Escape_Result() const override;
    void showEvent(QShowEvent* event) override;

private:
    void Build_Layout();
    void Place_Buttons(bool showCancel);

    QWidget* const m_buttonBar;
    int m_continueTag = 3;
};
