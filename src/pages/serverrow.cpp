/*
 * Builds one server row and moves its values between the document and the widgets. The row has an
 * IP/DNS radio pair in a group of its own, a masked IPv4 edit, a name edit and a port edit. The
 * port is bound through TIntField to the getters, setters and limit in TServerAccess. Redraw
 * parses the stored address, selects the matching button and fills both edits with their signals
 * blocked. UnLoad writes the address of the selected kind and the port, then refreshes the name
 * edit from what the document kept. The copy helpers move only edit text and write nothing to the
 * document.
 */
#include "serverrow.h"

#include "channel_forms.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

constexpr int Name_Length = 255;
constexpr int Port_Digits = 5;

// Joins the parts, for example Name("RB_", "GPRS", "_IP_Server", 2) gives "RB_GPRS_IP_Server2".
QString Name(const char* prefix, const char* word, const char* middle, int number) {
    return QLatin1StringView(prefix) + QLatin1StringView(word) + QLatin1StringView(middle) +
           QString::number(number);
}

// The height is passed in; the constructor gives the IP edit's height.
QLineEdit* Name_Edit(QWidget* parent, const QString& name, int help, int height) {
    auto* edit = Named(new QLineEdit(parent), name, help);
    TestLit::Set_Char_Filter(edit, Dotted_Text_Chars(), true);
    TestLit::Set_Max_Length(edit, Name_Length);
    edit->resize(edit->width(), height);
    return edit;
}

TEditRow Port_Row(QWidget* parent, const char* word, int number, int help) {
    // For word "LAN" and number 1, the stem is "LAN_Port1". The caption is then renamed to
    // "L_LAN_Port1".
    const QByteArray stem = QByteArray(word) + "_Port" + QByteArray::number(number);
    TEditRow row = Edit_Row(parent, stem.constData(),
                            {.Caption = u"UDP-порт"_s, .Help = help, .Max_Length = Port_Digits});
    row.Caption->setObjectName(Name("L_", word, "_Port", number));
    row.Caption->setMinimumWidth(Caption_Width(row.Caption) + 4); // a gap before the edit
    return row;
}

} // namespace

TestLit::TCharSet Dotted_Text_Chars() {
    return Text_Chars(u_DevCommand_Base::ptStr).With('.').Without(',');
}

// Qt's "0" is an optional digit; "_" marks a blank place, so a typed "0" is never one.
void Make_IP_Edit(QLineEdit* Edit) {
    // The character filter is cleared so that only the input mask governs what can be typed.
    TestLit::Clear_Char_Filter(Edit);
    Edit->setInputMask(u"000.000.000.000;_"_s);
    // The width is the pixel width of the all-zero address in the edit's font, plus 16 pixels.
    const int text = Edit->fontMetrics().horizontalAdvance(Channels::Zero_IP_Display.toString());
    Edit->resize(text + 16, Edit->height());
}

QLineEdit* IP_Edit(QWidget* Parent, const QString& Name, int Help) {
    auto* edit = Named(new QLineEdit(Parent), Name, Help);
    // The height is taken from the size hint before the mask is set.
    edit->resize(edit->width(), edit->sizeHint().height());
    Make_IP_Edit(edit);
    return edit;
}

// Members are initialised in declaration order. E_DNS reads E_IP's height, Buttons takes both
// radios, and m_port uses Port.Edit and m_access. All of these must be declared after the members
// they use. Bind::TNoNumber::Zero is how an emptied port is stored as 0.
TServerRow::TServerRow(QWidget* Parent, const char* Word, int Number, int Help,
                       TServerAccess Access)
    : RB_IP(Make_Radio(Parent, Name("RB_", Word, "_IP_Server", Number), u"IP"_s, Help)),
      RB_DNS(Make_Radio(Parent, Name("RB_", Word, "_DNS_Server", Number), u"DNS"_s, Help + 1)),
      E_IP(IP_Edit(Parent, Name("E_", Word, "_IP_Server", Number), Help)),
      E_DNS(Name_Edit(Parent, Name("E_", Word, "_DNS_Server", Number), Help + 1, E_IP->height())),
      Port(Port_Row(Parent, Word, Number, Help + 2)),
      Buttons(Make_Button_Group(Parent, {RB_IP, RB_DNS})), m_access(std::move(Access)),
      m_port(Port.Edit, nullptr, m_access.Get_Port, m_access.Set_Port, m_access.Port_Limit,
             Bind::TNoNumber::Zero) {}

void TServerRow::Redraw() {
    const Channels::TServerForm form = Channels::Server_Display(m_access.Get_Address());
    Set_IP(form.Is_IP);
    // The blockers stop each setText from reaching the handlers the page connects to the edits.
    for (QLineEdit* edit : {E_IP, E_DNS}) {
        const QSignalBlocker blocker(edit);
        edit->setText(edit == E_IP ? form.IP : form.DNS);
    }
    m_port.Redraw();
}

bool TServerRow::UnLoad() {
    // The address is stored before Show_Stored_Name, which reads it back.
    const bool address =
        m_access.Set_Address(Channels::Server_Unload(Is_IP(), E_IP->text(), E_DNS->text()));
    Show_Stored_Name();
    // m_port.UnLoad() is on the left of ||, so the port is always written, whatever the address
    // result.
    return m_port.UnLoad() || address;
}

// A name loses its blanks at the ends as it is stored: the field shows what was kept. A name
// that reads as an address stays as typed until the next redraw turns the row to IP.
void TServerRow::Show_Stored_Name() {
    if (Is_IP()) return;
    const Channels::TServerForm form = Channels::Server_Display(m_access.Get_Address());
    // The edit is left alone when the stored text parses as an address, or when the text already
    // matches.
    if (form.Is_IP || form.DNS == E_DNS->text()) return;
    const QSignalBlocker blocker(E_DNS);
    E_DNS->setText(form.DNS);
}

bool TServerRow::Is_IP() const {
    return RB_IP->isChecked();
}

void TServerRow::Set_IP(bool IP) {
    // Both buttons are blocked, because checking one in the exclusive group unchecks the other.
    const QSignalBlocker ipBlocker(RB_IP);
    const QSignalBlocker dnsBlocker(RB_DNS);
    (IP ? RB_IP : RB_DNS)->setChecked(true);
}

void TServerRow::Enable_Edits(bool On) {
    // With On false, both edits are disabled. With On true, only the checked kind's edit is
    // enabled.
    E_IP->setEnabled(On && RB_IP->isChecked());
    E_DNS->setEnabled(On && RB_DNS->isChecked());
}

void TServerRow::Copy_Addresses_From(const TServerRow& Other) {
    // Copies raw text, so the IP edit receives the other row's masked text as shown.
    for (const auto& [to, from] : {std::pair{E_IP, Other.E_IP}, std::pair{E_DNS, Other.E_DNS}}) {
        const QSignalBlocker blocker(to);
        to->setText(from->text());
    }
}

void TServerRow::Copy_Port_From(const TServerRow& Other) {
    // Copies only the port edit's text. The document and m_port are updated on the next UnLoad.
    const QSignalBlocker blocker(Port.Edit);
    Port.Edit->setText(Other.Port.Edit->text());
}

QList<QWidget*> TServerRow::Widgets() const {
    return {RB_IP, RB_DNS, E_IP, E_DNS, Port.Edit, Port.Caption, Port.Frame};
}
