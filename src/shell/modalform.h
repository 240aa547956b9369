#pragma once

#include "modal.h"

#include <QDialog>

class QColor;
class QLabel;
class QPushButton;

// Base of the program's small modal windows: Escape and the title-bar close box are kept
// apart, since they answer differently in the error window.
class TModalForm : public QDialog {
    Q_OBJECT

public:
    // Shows the window modally through the facade and answers its result.
    int ShowModal() { return Modal::Exec(*this); }

    void reject() override;

protected:
    explicit TModalForm(QWidget* parent = nullptr);

    // What Escape answers; 0 when Escape does nothing at the moment.
    virtual int Escape_Result() const { return Modal::mrCancel; }
    void closeEvent(QCloseEvent* event) override;

    // A push button that closes the window with the given result.
    QPushButton* Make_Button(const QString& caption, int result);
    // The window's face filled with its own colour (yellow errors, green notices).
    void Fill_Face(const QColor& colour);

    // The notice windows (a notice or a question, not an error): their width, green face and
    // centred, wrapped lines of plain text.
    static constexpr int Notice_Width = 480;
    void Fill_Notice_Face();
    QLabel* Make_Notice_Text(const QString& text = {});
};

// Text for a label: CR, LF and CR LF all end a line.
QString Display_Lines(const QString& text);
