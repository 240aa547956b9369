#include "testlit.h"

#include "codec1251.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace TestLit {

bool TCharSet::Contains(QChar c) const {
    const std::optional<char> code = Codec1251::FromUnicode(c);
    return code && Contains_Code(static_cast<unsigned char>(*code));
}

namespace {

bool Passes(QChar c, const TCharSet& chars, bool keep) {
    return chars.Contains(c) == keep;
}

// What an edit keeps: a pasted tab or line end would end the value early in the
// configuration text, or be refused by the document, while the field went on showing it.
bool Edit_Keeps(QChar c, const TCharSet& chars, bool keep) {
    return c.category() != QChar::Other_Control && Passes(c, chars, keep);
}

// The text of the characters Keeps passes; Pos moves back by the characters removed before it.
template <class TKeeps> QString Filtered(const QString& text, TKeeps Keeps, int& pos) {
    QString result;
    result.reserve(text.size());
    int newPos = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!Keeps(text[i])) continue;
        result.append(text[i]);
        if (i < pos) ++newPos;
    }
    pos = newPos;
    return result;
}

// Control characters (Backspace, Tab, Enter, Esc, Ctrl+letter) are never refused: they edit
// or navigate, they do not put characters into the text.
bool Is_Printable(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7F;
}

// Ctrl+V and its kin are commands, not typing; Ctrl+Alt is AltGr typing a character.
bool Is_Shortcut(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    return (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
}

// No limit: what QLineEdit takes by default.
constexpr int Unlimited = 32767;

// Filters an edit as the validator of its text (every way text gets in), then holds it to
// its length; drops refused keys, and keys with no room left, before the edit sees them, so
// such a key does not even replace a selection.
class TCharFilter final : public QValidator {
    Q_OBJECT

public:
    TCharFilter(const TCharSet& chars, bool keep, int limit, QLineEdit* edit)
        : QValidator(edit), m_chars(chars), m_keep(keep), m_limit(limit), m_edit(edit) {}

    int Limit() const { return m_limit; }
    void Set_Limit(int limit) { m_limit = limit; }

    State validate(QString& input, int& pos) const override {
        input = Filtered(
            input, [this](QChar c) { return Edit_Keeps(c, m_chars, m_keep); }, pos);
        Cut_To_Limit(input, pos);
        return Acceptable;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && Refused(*static_cast<QKeyEvent*>(event)))
            return true;
        return QValidator::eventFilter(watched, event);
    }

private:
    // What was put in last ends at the caret: the excess goes from there backwards, so a
    // paste keeps its first characters and a typed key finding no room is not taken.
    void Cut_To_Limit(QString& input, int& pos) const {
        const qsizetype excess = input.size() - m_limit;
        if (excess <= 0) return;
        const qsizetype before = std::min<qsizetype>(excess, pos);
        input.remove(pos - before, before);
        pos -= static_cast<int>(before);
        input.truncate(m_limit);
        pos = std::min(pos, m_limit);
    }

    bool Refused(const QKeyEvent& key) const {
        if (Is_Shortcut(key)) return false;
        qsizetype typed = 0;
        for (QChar c : key.text()) {
            if (!Is_Printable(c)) continue;
            if (!Edit_Keeps(c, m_chars, m_keep)) return true;
            ++typed;
        }
        const qsizetype kept = m_edit->text().size() - m_edit->selectedText().size();
        return typed > 0 && kept + typed > m_limit;
    }

    TCharSet m_chars;
    bool m_keep;
    int m_limit;
    QLineEdit* m_edit;
};

TCharFilter* Char_Filter(const QLineEdit* Edit) {
    return Edit == nullptr ? nullptr
                           : Edit->findChild<TCharFilter*>(QString(), Qt::FindDirectChildrenOnly);
}

constexpr TCharSet Digits = TCharSet().With_Range('0', '9');
constexpr TCharSet Letters = TCharSet()
                                 .With_Range('A', 'Z')
                                 .With_Range('a', 'z')
                                 .With(0xA8)              // Ё
                                 .With(0xB8)              // ё
                                 .With_Range(0xC0, 0xFF); // А..я
constexpr TCharSet HexDigits = Digits.With_Range('A', 'F').With_Range('a', 'f');

} // namespace

void Filter_Chars(QString& S, const TCharSet& Chars, bool Keep) {
    int pos = 0;
    S = Filtered(
        S, [&](QChar c) { return Passes(c, Chars, Keep); }, pos);
}

void Filter_MaskEdit(QLineEdit* Edit, const TCharSet& Chars, bool Keep) {
    if (Edit == nullptr) return;
    int pos = Edit->cursorPosition();
    const QString text = Filtered(
        Edit->text(), [&](QChar c) { return Passes(c, Chars, Keep); }, pos);
    if (text == Edit->text()) return;
    Edit->setText(text);
    Edit->setCursorPosition(pos);
}

TCharSet Input_Class_Chars(TInputClass inputClass) {
    switch (inputClass) {
    case TInputClass::TextSpace:
        return Letters.With(Digits).With(' ');
    case TInputClass::Text:
        return Letters.With(Digits).With('_');
    case TInputClass::PhoneNumber:
        return Digits.With('#').With('*').With('+');
    case TInputClass::Digital:
        return Digits;
    case TInputClass::Hex:
        return HexDigits;
    case TInputClass::HexAndStar:
        return HexDigits.With('*');
    }
    return {};
}

TCharSet Printable_Chars() {
    return TCharSet().With_Range(0x20, 0x7E).With_Range(0x80, 0x97).With_Range(0x99, 0xFF);
}

void Clear_Char_Filter(QLineEdit* Edit) {
    TCharFilter* old = Char_Filter(Edit);
    if (old == nullptr) return;
    Edit->removeEventFilter(old);
    if (Edit->validator() == old) Edit->setValidator(nullptr);
    const int limit = old->Limit();
    delete old;
    Edit->setMaxLength(limit);
}

void Set_Char_Filter(QLineEdit* Edit, const TCharSet& Chars, bool Keep) {
    if (Edit == nullptr) return;
    const int limit = Max_Length(Edit);
    Clear_Char_Filter(Edit);
    auto* filter = new TCharFilter(Chars, Keep, limit, Edit);
    Edit->setMaxLength(Unlimited);
    Edit->installEventFilter(filter);
    Edit->setValidator(filter);
    // Text already in the field obeys the new class at once.
    int pos = Edit->cursorPosition();
    QString text = Edit->text();
    filter->validate(text, pos);
    if (text == Edit->text()) return;
    Edit->setText(text);
    Edit->setCursorPosition(pos);
}

void Set_Max_Length(QLineEdit* Edit, int Length) {
    if (Edit == nullptr) return;
    TCharFilter* filter = Char_Filter(Edit);
    if (filter == nullptr) {
        Edit->setMaxLength(Length);
        return;
    }
    filter->Set_Limit(std::clamp(Length, 0, Unlimited));
    // As QLineEdit does with its own limit: a longer text loses its end.
    if (Edit->text().size() > filter->Limit()) Edit->setText(Edit->text().left(filter->Limit()));
}

int Max_Length(const QLineEdit* Edit) {
    if (Edit == nullptr) return 0;
    const TCharFilter* filter = Char_Filter(Edit);
    return filter != nullptr ? filter->Limit() : Edit->maxLength();
}

void Set_Input_Class(QLineEdit* Edit, TInputClass inputClass) {
    Set_Char_Filter(Edit, Input_Class_Chars(inputClass), true);
}

} // namespace TestLit

#include "testlit.moc"
