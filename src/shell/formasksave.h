#pragma once

#include "modalform.h"

class QLabel;
class QPushButton;

// The question asked before a command throws away what the user changed since the
// configuration was last opened, saved or created: save it first, drop it, or leave
// everything as it is.
class TFormAskSave final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormAskSave(QWidget* parent = nullptr);

    QLabel* const StaticTextMessage;
    QLabel* const StaticTextRecomendation;
    QPushButton* const B_Save;    // Modal::mrYes; the default button
    QPushButton* const B_Discard; // Modal::mrNo
    QPushButton* const B_Cancel;  // Modal::mrCancel, as Escape and the close box answer

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build_Layout();
};
