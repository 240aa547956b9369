#pragma once

#include "parampage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSlider;
class TUpDown;

// A text of ASCII digits as a number; nothing for an empty text or any other character.
// A number beyond the 32-bit range becomes the largest value, so it fails validation
// rather than wrapping around.
std::optional<qint32> Parse_Digits(QStringView text);
// The number of characters of a value written in decimal (a minus sign counts).
int Digit_Count(qint64 value);
// Replaces a combo box's items without a signal; nothing is selected afterwards.
void Set_Items(QComboBox* Combo, const QStringList& Items);

// One control bound to one document value. Redraw fills the control without a signal;
// UnLoad writes the control's value and answers whether the document changed. Document
// writes happen only in UnLoad, or, after Write_At_Once, on the user's own changes
// (typing, clicking, choosing), never on a programmatic change.
class TField {
public:
    TField() = default;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;
    virtual ~TField() = default;

    virtual void Redraw() = 0;
    virtual bool UnLoad() = 0;
    virtual void Write_At_Once() = 0;
    // What the user changes: the control, its up-down, both buttons of a pair.
    virtual QList<QWidget*> Controls() const = 0;

    // The parameter the field moves, and the labels and frame of its row (null ones left
    // out): the page that binds it says so.
    TField& In_Row(ParamId::TParamId Param, const QList<QWidget*>& Labels = {},
                   QWidget* Frame = nullptr);
    // A field whose row the model does not show is still drawn and written back (its setter
    // ignores a parameter the model lacks), but it is no row of the page.
    TField& Shown(bool On) {
        m_shown = On;
        return *this;
    }
    // The field's row; none while no parameter was given, or while the row is not shown.
    std::optional<TBoundRow> Row() const;

protected:
    // Context of the field's connections: they end with the field.
    QObject m_context;

private:
    std::optional<ParamId::TParamId> m_param;
    QList<QWidget*> m_labels;
    QWidget* m_frame = nullptr;
    bool m_shown = true;
};

// Controls whose values the page moves by its own code (a table storing each cell, fields
// with logic of their own): bound here so that they are known, nothing moved.
class THandField final : public TField {
public:
    explicit THandField(QList<QWidget*> Controls) : m_controls(std::move(Controls)) {}
    void Redraw() override {}
    bool UnLoad() override { return false; }
    void Write_At_Once() override {}
    QList<QWidget*> Controls() const override { return m_controls; }

private:
    QList<QWidget*> m_controls;
};

namespace Bind {

using TGetInt = std::function<qint32()>;
using TSetInt = std::function<bool(qint32)>;
// Minimum (0), default (1) or maximum (2) of the value for the current model.
using TLimit = std::function<qint32(int which)>;
using TGetBool = std::function<bool()>;
using TSetBool = std::function<bool(bool)>;
using TGetText = std::function<QString()>;
using TSetText = std::function<bool(const QString&)>;

// What an integer edit that holds no number stores.
enum class TNoNumber {
    Zero,    // 0
    Default, // the parameter's schema default
};

} // namespace Bind

// An integer edit with its up-down. The redraw takes the up-down's range from the limits
// of the current model and limits the edit to the digits of the maximum (more when the
// document holds a longer value, which is shown whole). The edit keeps whatever the user
// types, empty or out of range, for the validation to judge.
class TIntField final : public TField {
public:
    TIntField(QLineEdit* Edit, TUpDown* UpDown, Bind::TGetInt Get, Bind::TSetInt Set,
              Bind::TLimit Limit, Bind::TNoNumber NoNumber);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;
    // The value the edit stands for now.
    qint32 Value() const;

private:
    QLineEdit* m_edit;
    TUpDown* m_upDown;
    Bind::TGetInt m_get;
    Bind::TSetInt m_set;
    Bind::TLimit m_limit;
    Bind::TNoNumber m_noNumber;
};

// A check box: ticked for a non-zero value.
class TCheckField final : public TField {
public:
    TCheckField(QAbstractButton* Box, Bind::TGetBool Get, Bind::TSetBool Set);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;

private:
    QAbstractButton* m_box;
    Bind::TGetBool m_get;
    Bind::TSetBool m_set;
};

// A combo box whose item index is the value minus First. A value without an item leaves
// nothing selected, and nothing selected writes nothing.
class TComboField final : public TField {
public:
    TComboField(QComboBox* Combo, Bind::TGetInt Get, Bind::TSetInt Set, qint32 First);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;

private:
    QComboBox* m_combo;
    Bind::TGetInt m_get;
    Bind::TSetInt m_set;
    qint32 m_first;
};

// Two radio buttons for two values; any value but the second's ticks the first.
class TRadioField final : public TField {
public:
    TRadioField(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                qint32 SecondValue, Bind::TGetInt Get, Bind::TSetInt Set);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;

private:
    QAbstractButton* m_first;
    QAbstractButton* m_second;
    qint32 m_firstValue;
    qint32 m_secondValue;
    Bind::TGetInt m_get;
    Bind::TSetInt m_set;
};

// A track bar: its position is the value.
class TTrackField final : public TField {
public:
    TTrackField(QSlider* Track, Bind::TGetInt Get, Bind::TSetInt Set);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;

private:
    QSlider* m_track;
    Bind::TGetInt m_get;
    Bind::TSetInt m_set;
};

// A text edit showing the document's text as it is. The edit's maximum length is the one it
// had when bound (or Set_Max_Length), raised while the document holds a longer text, so a
// text is never cut short by being shown.
class TTextField final : public TField {
public:
    TTextField(QLineEdit* Edit, Bind::TGetText Get, Bind::TSetText Set);
    void Redraw() override;
    bool UnLoad() override;
    void Write_At_Once() override;
    QList<QWidget*> Controls() const override;
    void Set_Max_Length(int length);

private:
    QLineEdit* m_edit;
    Bind::TGetText m_get;
    Bind::TSetText m_set;
    int m_maxLength;
};

// The bound fields of a page, redrawn and unloaded in the order they were added.
class TFields final {
public:
    TIntField& Int(QLineEdit* Edit, TUpDown* UpDown, Bind::TGetInt Get, Bind::TSetInt Set,
                   Bind::TLimit Limit, Bind::TNoNumber NoNumber);
    TCheckField& Check(QAbstractButton* Box, Bind::TGetBool Get, Bind::TSetBool Set);
    TComboField& Combo(QComboBox* Combo, Bind::TGetInt Get, Bind::TSetInt Set, qint32 First = 0);
    TRadioField& Radio(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                       qint32 SecondValue, Bind::TGetInt Get, Bind::TSetInt Set);
    TTextField& Text(QLineEdit* Edit, Bind::TGetText Get, Bind::TSetText Set);
    TTrackField& Track(QSlider* Track, Bind::TGetInt Get, Bind::TSetInt Set);
    THandField& Hand(QList<QWidget*> Controls);

    void Redraw() const;
    bool UnLoad() const;
    void Clear() { m_fields.clear(); }
    // The rows of the fields that were given one, in the order they were added.
    QList<TBoundRow> Rows() const;

private:
    template <class Field> Field& Add(std::unique_ptr<Field> field);

    std::vector<std::unique_ptr<TField>> m_fields;
};
