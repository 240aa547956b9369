#include "testlit.h"

#include "codec1251.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace TestLit {

bool TCharSet::Contains(QChar c) const {
    const std::optional<char> code = Codec1251::FromUnicode(c);
    return code && Contains_Code(static_cast<unsigned char>(*code));
}

namespace {

bool Passes(QChar c, const TCharSet& chars, bool keep) {
    return chars.Contains(c) == keep;
}

// The filtered text; Pos moves back by the characters removed before it.
QString Filtered(const QString& text, const TCharSet& chars, bool keep, int& pos) {
    QString result;
    result.reserve(text.size());
    int newPos = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!Passes(text[i], chars, keep)) continue;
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

// Filters an edit as the validator of its text (every way text gets in) and drops refused
// keys before the edit sees them, so a refused key does not even replace a selection.
class TCharFilter final : public QValidator {
    Q_OBJECT

public:
    TCharFilter(const TCharSet& chars, bool keep, QObject* parent)
        : QValidator(parent), m_chars(chars), m_keep(keep) {}

    State validate(QString& input, int& pos) const override {
        input = Filtered(input, m_chars, m_keep, pos);
        return Acceptable;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && Refused(*static_cast<QKeyEvent*>(event)))
            return true;
        return QValidator::eventFilter(watched, event);
    }

private:
    bool Refused(const QKeyEvent& key) const {
        if (Is_Shortcut(key)) return false;
        for (QChar c : key.text()) {
            if (Is_Printable(c) && !Passes(c, m_chars, m_keep)) return true;
        }
        return false;
    }

    TCharSet m_chars;
    bool m_keep;
};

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
    S = Filtered(S, Chars, Keep, pos);
}

void Filter_MaskEdit(QLineEdit* Edit, const TCharSet& Chars, bool Keep) {
    if (Edit == nullptr) return;
    int pos = Edit->cursorPosition();
    const QString text = Filtered(Edit->text(), Chars, Keep, pos);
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

void Clear_Char_Filter(QLineEdit* Edit) {
    if (Edit == nullptr) return;
    auto* old = Edit->findChild<TCharFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (old == nullptr) return;
    Edit->removeEventFilter(old);
    if (Edit->validator() == old) Edit->setValidator(nullptr);
    delete old;
}

void Set_Char_Filter(QLineEdit* Edit, const TCharSet& Chars, bool Keep) {
    if (Edit == nullptr) return;
    Clear_Char_Filter(Edit);
    auto* filter = new TCharFilter(Chars, Keep, Edit);
    Edit->installEventFilter(filter);
    Edit->setValidator(filter);
    // Text already in the field obeys the new class at once.
    Filter_MaskEdit(Edit, Chars, Keep);
}

void Set_Input_Class(QLineEdit* Edit, TInputClass inputClass) {
    Set_Char_Filter(Edit, Input_Class_Chars(inputClass), true);
}

} // namespace TestLit

#include "testlit.moc"
