#pragma once

#include "modalform.h"

#include "modelfit.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The question asked when a file names no model of its own (it fits none, or more than
// one): which model to open it as, with the lines of the file that model would not keep,
// so that nothing is dropped unseen.
class TFormOpenAs final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormOpenAs(QWidget* parent = nullptr);

    // The model chosen for a file's text, read as fits; the closest proposed first. None
    // when the user declines.
    std::optional<quint8> Ask(const QString& fileName, const u_DevCommand_Base::TModelFits& fits);

    QLabel* const StaticTextMessage;
    QComboBox* const CB_Model;          // the selectable models, by their menu names
    QLabel* const StaticTextNotKept;    // whether the chosen model keeps every line
    QPlainTextEdit* const Memo_NotKept; // the lines it does not keep, as they stand
    QPushButton* const B_Open;          // Modal::mrOk; the default button
    QPushButton* const B_Cancel;        // Modal::mrCancel, as Escape and the close box answer

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build_Layout();
    void Show_Fit();

    const u_DevCommand_Base::TModelFits* m_fits = nullptr; // while asking
};
