#pragma once

#include "binding.h"
#include "placerow.h"

#include <QList>

class QButtonGroup;
class QRadioButton;

// The class of the edits whose text the document keeps with "," for "." (access point, GPRS
// login and password, DNS names): a one-word text whose "." is stored as ","; so a typed ","
// would come back as ".", and is not taken.
TestLit::TCharSet Dotted_Text_Chars();
// Makes Edit an edit of an IPv4 address in four groups of three digits joined by ".".
void Make_IP_Edit(QLineEdit* Edit);
// A new edit of an IPv4 address, of a line edit's height, with its design name and help id.
QLineEdit* IP_Edit(QWidget* Parent, const QString& Name, int Help);

// How a server row reaches its server in the document.
struct TServerAccess {
    Bind::TGetText Get_Address;
    Bind::TSetText Set_Address;
    Bind::TGetInt Get_Port;
    Bind::TSetInt Set_Port;
    Bind::TLimit Port_Limit;
};

// One central-station server of the GPRS or Ethernet page: the address as an IPv4 address or
// a DNS name, chosen by two radio buttons of its own group, and the UDP port. The widgets
// carry the page's word and the server's number: RB_<Word>_IP_Server<N>,
// RB_<Word>_DNS_Server<N>, E_<Word>_IP_Server<N>, E_<Word>_DNS_Server<N>, L_<Word>_Port<N>
// and E_<Word>_Port<N>. The page lays the row out and connects its handlers.
class TServerRow final {
public:
    // Help: the id of the IP button and edit; the name's is Help + 1, the port's Help + 2.
    TServerRow(QWidget* Parent, const char* Word, int Number, int Help, TServerAccess Access);
    TServerRow(const TServerRow&) = delete;
    TServerRow& operator=(const TServerRow&) = delete;

    // Document to controls: the address selects its button and fills its edit (beside a
    // name the IP edit shows all zeros), the port as a number. Writes nothing.
    void Redraw();
    // The address of the selected kind and the port (empty: 0) into the document; true when
    // the document changed.
    bool UnLoad();

    bool Is_IP() const;
    // Selects the IP or the name button without a click.
    void Set_IP(bool IP);
    // The selected kind's edit follows On, the other one is disabled.
    void Enable_Edits(bool On);
    // What the edits of Other show, as they show it, in this row's edits.
    void Copy_Addresses_From(const TServerRow& Other);
    void Copy_Port_From(const TServerRow& Other);
    // Every widget of the row.
    QList<QWidget*> Widgets() const;

    QRadioButton* const RB_IP;
    QRadioButton* const RB_DNS;
    QLineEdit* const E_IP;
    QLineEdit* const E_DNS;
    const TEditRow Port; // E_<Word>_Port<N> with its caption L_<Word>_Port<N>
    QButtonGroup* const Buttons;

private:
    void Show_Stored_Name();

    TServerAccess m_access;
    TIntField m_port;
};
