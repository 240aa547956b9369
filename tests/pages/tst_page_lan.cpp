/*
 * Tests the Ethernet and WiFi page, built by Make_Page beside a hidden common page and mode page
 * so it can reach the mode page's arming box. Each test opens the page over a document of one
 * model through TPageDriver, seeding it in a callback, then checks which groups show, which
 * controls are enabled, how values are formatted and, after UnLoad_, what is written back.
 * Addresses are stored as comma-separated octets and shown with dots; the LAN mode reads 0 for
 * off, 1 for Ethernet and 2 for WiFi. wholeProgram starts the full program instead, to see how
 * server validation steers a save.
 */
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "formerror.h"
#include "formmain.h"
#include "help.h"
#include "modal.h"
#include "page_common.h"
#include "page_lan.h"
#include "page_mode.h"
#include "pagedriver.h"
#include "programfixture.h"
#include "shellfixture.h"
#include "validation_ui.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The stored form of an all-zero address; DHCP and automatic DNS are written back this way.
const QString Zero = u"000,000,000,000"_s;

// Reset by each Make_Page call, so it only points at the mode page of the most recently built LAN
// page.
TPageMode* Mode_Page = nullptr;

// The LAN page beside the mode page whose arming box it reaches.
TPageLAN* Make_Page(T_ComDevice_Config& doc, QWidget* parent) {
    // The mode page needs a common page; both are given the test's parent and hidden, and only the
    // mode page is built and drawn so its controls exist before the LAN page refers to it.
    auto* common = new TPageCommon(doc, new QLabel(parent), parent);
    Mode_Page = new TPageMode(doc, *common, parent);
    Mode_Page->hide();
    common->hide();
    Mode_Page->Create_();
    Mode_Page->Redraw_();
    return new TPageLAN(doc, *Mode_Page, parent);
}

// The MAC addresses have no setter: the device reports them.
void Set_MACs(T_ComDevice_Config& doc) {
    // Writes the entry text directly; it assumes the model has an Ethernet MAC entry, while the
    // WiFi entry is only filled when the model has one.
    doc.Entries(ParamId::LAN_Eth_MAC).front().Text1 = u"001A2B3C4D5E"_s;
    if (!doc.Entries(ParamId::WiFi).empty()) doc.Entries(ParamId::WiFi).front().Text1 = u"a1b2c3"_s;
}

void Static_Addressing(T_ComDevice_Config& doc) {
    doc.Set_LAN_IP(u"192,168,001,010"_s);
    doc.Set_LAN_Mask(u"255,255,255,000"_s);
    doc.Set_LAN_GateWay(u"192,168,001,001"_s);
    doc.Set_LAN_DNS(u"8,8,8,8"_s);
}

} // namespace

// The Ethernet and WiFi page offscreen over documents of a few models, and in the whole
// program.
class TstPageLAN final : public QObject {
    Q_OBJECT

    TPageDriver<TPageLAN> m_page{Make_Page};

private Q_SLOTS:
    void cleanup() { m_page.Close(); }

    // Each row gives the model, the mode to store and whether the model offers WiFi; model 18
    // stores Ethernet yet still has WiFi.
    void builtPerModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("wifi");
        QTest::newRow("5 off") << 5 << 0 << false;
        QTest::newRow("7 Ethernet") << 7 << 1 << false;
        QTest::newRow("12 Ethernet") << 12 << 1 << false;
        QTest::newRow("14 Ethernet") << 14 << 1 << false;
        QTest::newRow("16 WiFi") << 16 << 2 << true;
        QTest::newRow("18 Ethernet") << 18 << 1 << true;
    }
    void builtPerModel() {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(bool, wifi);
        QVERIFY(m_page.Open(static_cast<quint8>(model), [mode](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(mode);
            Static_Addressing(doc);
            Set_MACs(doc);
            doc.Set_LAN_Server(2, u"srv,example,ru"_s);
        }));
        const TPageLAN& p = *m_page.P;
        // The page caption reads "LAN" only for models with WiFi, "Ethernet" otherwise.
        QCOMPARE(Page_Caption(TPageId::LAN), wifi ? u"LAN"_s : u"Ethernet"_s);
        QCOMPARE(p.RB_LAN_WIFI->isVisible(), wifi);
        // The help context of the off button also depends on whether the model has WiFi.
        QCOMPARE(Help::Help_Context(p.RB_LAN_OFF), wifi ? 1301 : 1302);
        QCOMPARE(p.Mode(), mode);
        QCOMPARE(p.GB_LAN_OFF->isVisible(), mode == 0);
        QCOMPARE(p.GB_LAN_Ethernet->isVisible(), mode == 1);
        QCOMPARE(p.GB_LAN_WiFi->isVisible(), mode == 2);
        QVERIFY(p.GB_LAN_DNS->isVisible());
        QVERIFY(p.GB_LAN_Servers->isVisible());
        QCOMPARE(m_page.Find<QLabel>(u"L_LAN_Eth_MAC"_s)->text(), u"МАС-адрес:"_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_LAN_GateWay"_s)->text(), u"Шлюз сети"_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_LAN_WiFi_Name"_s)->text(), u"SSID"_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_LAN_Server_3"_s)->text(), u"№3"_s);
        // For servers 1 to 3 the widgets found by object name must be the same objects the
        // Server(j) rows expose, and each port edit must end inside the servers group.
        for (int j = 1; j <= 3; ++j) {
            const QString n = QString::number(j);
            QCOMPARE(m_page.Find<QRadioButton>(u"RB_LAN_IP_Server"_s + n), p.Server(j).RB_IP);
            QCOMPARE(m_page.Edit(u"E_LAN_DNS_Server"_s + n), p.Server(j).E_DNS);
            QCOMPARE(m_page.Edit(u"E_LAN_Port"_s + n), p.Server(j).Port.Edit);
            QVERIFY(p.Server(j).Port.Edit->geometry().right() < p.GB_LAN_Servers->width());
        }
        QCOMPARE(Help::Help_Context(p.Server(1).Port.Edit), 1344);
        // The twelve MAC digits are shown in dash-separated groups of four, read-only.
        QCOMPARE(p.LAN_Eth_MAC.Edit->text(), u"001A-2B3C-4D5E"_s);
        QVERIFY(p.LAN_Eth_MAC.Edit->isReadOnly());
        QCOMPARE(p.LAN_IP.Edit->displayText(), u"192.168.001.010"_s);
        QCOMPARE(p.E_LAN_DNS->displayText(), u"008.008.008.008"_s);
        // The servers group lies below both the Ethernet and the WiFi groups, whichever one is
        // visible.
        QVERIFY(p.GB_LAN_Servers->y() >= p.GB_LAN_Ethernet->geometry().bottom());
        QVERIFY(p.GB_LAN_Servers->y() >= p.GB_LAN_WiFi->geometry().bottom());
        m_page.Grab(u"lan_%1_%2.png"_s.arg(model).arg(mode));
    }

    // At its least width the page still shows every control whole, in every mode.
    void nothingCutAtTheLeastWidth() {
        QVERIFY(m_page.Open(16));
        TPageLAN& p = *m_page.P;
        // Asking for one pixel width pins the page at its minimum width; First_Cut is expected to
        // return an empty string when no control is cut.
        m_page.Window->resize(1, m_page.Window->height());
        QTRY_COMPARE(p.width(), p.minimumWidth());
        for (QRadioButton* mode : {p.RB_LAN_OFF, p.RB_LAN_ETH, p.RB_LAN_WIFI}) {
            QTest::mouseClick(mode, Qt::LeftButton);
            QCOMPARE(First_Cut(&p), QString());
        }
    }

    // DHCP is inferred when both IP and gateway are zero or empty; either one non-zero means
    // static addressing. The mask is zero in every row.
    void dhcpShown_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("dhcp");
        QTest::newRow("all zero") << Zero << Zero << true;
        QTest::newRow("empty texts") << QString() << QString() << true;
        QTest::newRow("a gateway") << Zero << u"192,168,001,001"_s << false;
        QTest::newRow("an address") << u"10,0,0,2"_s << Zero << false;
    }
    void dhcpShown() {
        QFETCH(QString, ip);
        QFETCH(QString, gateway);
        QFETCH(bool, dhcp);
        QVERIFY(m_page.Open(7, [&](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(1);
            doc.Set_LAN_IP(ip);
            doc.Set_LAN_Mask(Zero);
            doc.Set_LAN_GateWay(gateway);
        }));
        const TPageLAN& p = *m_page.P;
        QCOMPARE(p.RB_LAN_DHCP->isChecked(), dhcp);
        QCOMPARE(p.RB_LAN_StaticIP->isChecked(), !dhcp);
        // Under DHCP every address row's edit and caption are disabled, and enabled for static
        // addressing.
        for (const TEditRow* row : {&p.LAN_IP, &p.LAN_Mask, &p.LAN_GateWay}) {
            QCOMPARE(row->Edit->isEnabled(), !dhcp);
            QCOMPARE(row->Caption->isEnabled(), !dhcp);
        }
    }

    // DHCP chosen: the three addresses are stored as zeros whatever the edits hold; the DNS
    // server likewise when obtained automatically. The MAC addresses are never written.
    void dhcpStoredAsZeros() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(1);
            Static_Addressing(doc);
            Set_MACs(doc);
        }));
        TPageLAN& p = *m_page.P;
        QVERIFY(p.RB_LAN_StaticIP->isChecked());
        QVERIFY(p.E_LAN_DNS->isEnabled());
        QTest::mouseClick(p.RB_LAN_DHCP, Qt::LeftButton);
        QVERIFY(!p.LAN_IP.Edit->isEnabled());
        QTest::mouseClick(p.RB_LAN_DNS_Auto, Qt::LeftButton);
        QVERIFY(!p.E_LAN_DNS->isEnabled());
        // Unloading writes zeros for the address rows and DNS even though the edits still hold the
        // static values.
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        for (const QString& stored :
             {doc.Get_LAN_IP(), doc.Get_LAN_Mask(), doc.Get_LAN_GateWay(), doc.Get_LAN_DNS()})
            QCOMPARE(stored, Zero);
        QCOMPARE(doc.Get_LAN_Eth_MAC(), u"001A2B3C4D5E"_s);
        QCOMPARE(p.LAN_IP.Edit->displayText(), u"192.168.001.010"_s); // the edit keeps it

        QTest::mouseClick(p.RB_LAN_StaticIP, Qt::LeftButton);
        QVERIFY(p.LAN_IP.Edit->isEnabled());
        QTest::mouseClick(p.RB_LAN_DNS_Manual, Qt::LeftButton);
        Retype(p.E_LAN_DNS, u"1.1.1.1"_s);
        p.UnLoad_();
        QCOMPARE(doc.Get_LAN_IP(), u"192,168,001,010"_s);
        QCOMPARE(doc.Get_LAN_DNS(), u"001,001,001,001"_s);
    }

    // A zero DNS is read as obtained automatically, which disables its edit.
    void automaticDNS() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(1);
            doc.Set_LAN_DNS(Zero);
        }));
        QVERIFY(m_page.P->RB_LAN_DNS_Auto->isChecked());
        QVERIFY(!m_page.P->E_LAN_DNS->isEnabled());
    }

    // Off: only the notice; every other control disabled, every caption grey, and the mode
    // page's arming box enabled. Clicking Ethernet brings the page back.
    void modesShowTheirGroups() {
        QVERIFY(m_page.Open(16, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(0);
            doc.Set_Mode_LockNoIP(true);
            Static_Addressing(doc);
        }));
        TPageLAN& p = *m_page.P;
        // Redrawn here so the mode page's arming box reads the document as seeded.
        Mode_Page->Redraw_();
        QCheckBox* lock = Mode_Page->Mode_LockNoIP.Edit;
        QVERIFY(p.GB_LAN_OFF->isVisible());
        QVERIFY(p.L_LAN_OFF->isEnabled());
        QVERIFY(!p.GB_LAN_Ethernet->isVisible());
        QVERIFY(!p.GB_LAN_WiFi->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p.E_LAN_DNS, p.RB_LAN_DNS_Auto, p.Server(1).E_IP, p.Server(2).RB_DNS,
                 p.Server(3).Port.Edit, p.LAN_IP.Edit, p.LAN_WiFi_Name.Edit})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // With the network off, every group caption is grey (128, 128, 128).
        for (QGroupBox* group : {p.GB_LAN_Ethernet, p.GB_LAN_DNS, p.GB_LAN_WiFi, p.GB_LAN_Servers})
            QCOMPARE(group->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QVERIFY(lock->isEnabled());
        // Unticked while off, to show that switching the network back on restores the tick.
        lock->setChecked(false);

        QTest::mouseClick(p.RB_LAN_WIFI, Qt::LeftButton);
        QVERIFY(p.GB_LAN_WiFi->isVisible());
        QVERIFY(!p.GB_LAN_Ethernet->isVisible());
        QVERIFY(!p.GB_LAN_OFF->isVisible());
        QVERIFY(p.LAN_WiFi_Name.Edit->isEnabled());
        // The active group's caption turns dark red (128, 0, 0), while the DNS group stays grey in
        // WiFi mode.
        QCOMPARE(p.GB_LAN_WiFi->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QCOMPARE(p.GB_LAN_DNS->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QVERIFY(lock->isChecked()); // its memory ticks it back with the network on

        QTest::mouseClick(p.RB_LAN_ETH, Qt::LeftButton);
        QVERIFY(p.GB_LAN_Ethernet->isVisible());
        QVERIFY(p.LAN_IP.Edit->isEnabled());
        QVERIFY(p.Server(1).E_IP->isEnabled());
        // Server 1 is an IP server, so its name edit is disabled.
        QVERIFY(!p.Server(1).E_DNS->isEnabled());
        QCOMPARE(p.GB_LAN_DNS->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        // The caption alone takes the colour.
        QVERIFY(p.LAN_IP.Caption->palette().color(QPalette::WindowText) != QColor(128, 0, 0));
        p.UnLoad_();
        QCOMPARE(m_page.Doc->Get_LAN_Mode(), 1);
    }

    // A mode of 3 or more from a file shows "Выкл.".
    void unknownModeShownOff() {
        QVERIFY(m_page.Open(
            16, [](T_ComDevice_Config& doc) { doc.Entries(ParamId::LAN).front().Value1 = 3; }));
        QVERIFY(m_page.P->RB_LAN_OFF->isChecked());
        QCOMPARE(m_page.P->Mode(), 0);
    }

    void serversRoundTrip() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(1);
            doc.Set_LAN_Server(1, u"10,0,0,1"_s);
            doc.Set_LAN_Server(2, u"srv,example,ru"_s);
            doc.Set_LAN_Port(3, 65535);
        }));
        TPageLAN& p = *m_page.P;
        // Server 1's address is shown padded; server 2, stored as a name, has its name button
        // checked and its address edit shows zeros.
        QCOMPARE(p.Server(1).E_IP->displayText(), u"010.000.000.001"_s);
        QVERIFY(p.Server(2).RB_DNS->isChecked());
        QCOMPARE(p.Server(2).E_DNS->text(), u"srv.example.ru"_s);
        QCOMPARE(p.Server(2).E_IP->displayText(), u"000.000.000.000"_s);
        QCOMPARE(p.Server(3).Port.Edit->text(), u"65535"_s);
        QTest::mouseClick(p.Server(1).RB_DNS, Qt::LeftButton);
        QVERIFY(p.Server(1).E_DNS->isEnabled());
        QVERIFY(!p.Server(1).E_IP->isEnabled());
        // Each server row has its own button group, so switching server 1 leaves server 2's choice
        // as it was.
        QVERIFY(p.Server(2).RB_DNS->isChecked()); // one group per row
        // The blanks are trimmed and the dot is stored as a comma, giving "a,b"; the empty port is
        // stored as 0.
        Retype(p.Server(1).E_DNS, u" a.b "_s);
        Retype(p.LAN_WiFi_Name.Edit, u"my net"_s);
        Retype(p.Server(3).Port.Edit, QString());
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_LAN_Server(1), u"a,b"_s);
        QCOMPARE(doc.Get_LAN_Server(2), u"srv,example,ru"_s);
        QCOMPARE(doc.Get_LAN_Port(3), 0);
        Checks::TCheckFacts facts;
        // Add_Facts reports per server whether it is an IP address: now only server 3.
        p.Add_Facts(facts);
        QCOMPARE(facts.LAN_Server_IsIP, (std::array<bool, 3>{false, false, true}));
    }

    void wifiStoredAsTyped() {
        QVERIFY(m_page.Open(16, [](T_ComDevice_Config& doc) { doc.Set_LAN_Mode(2); }));
        TPageLAN& p = *m_page.P;
        // Network name and password keep dots and commas as typed, unlike server names.
        Retype(p.LAN_WiFi_Name.Edit, u"Home.Net 5"_s);
        Retype(p.LAN_WiFi_Pass.Edit, u"p.a,ss"_s);
        p.UnLoad_();
        QCOMPARE(m_page.Doc->Get_LAN_WiFi_Name(), u"Home.Net 5"_s);
        QCOMPARE(m_page.Doc->Get_LAN_WiFi_Pass(), u"p.a,ss"_s);
    }

    // Typed or pasted, the network's name and password and a server's name take what the
    // text holds: no line end, tab or other control character, no "$" (which ends the
    // value), nothing the code page lacks; the server name, kept with "," for ".", no ","
    // and no ";" either. What the field shows is what the document holds and the text writes.
    void textsTakeWhatTheTextHolds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line"); // as written, blanks included
        QTest::newRow("network name pasted with a tab and a line break")
            << u"E_LAN_WiFi_Name"_s << true << u"Home\tNet\r\n 5"_s << u"HomeNet 5"_s
            << u"ws-HomeNet 5"_s;
        QTest::newRow("password typed with $, keeping ; . and ,")
            << u"E_LAN_WiFi_Pass"_s << false << u"p;a$s.s,Ж"_s << u"p;as.s,Ж"_s << u"wk-p;as.s,Ж"_s;
        QTest::newRow("password pasted with C1 controls and what the code page lacks")
            << u"E_LAN_WiFi_Pass"_s << true << u"\u0085se\u0098c\u2713ret"_s << u"secret"_s
            << u"wk-secret"_s;
        // Server lines are written padded to Analyz::LineWidth, so the expected line is padded
        // likewise.
        QTest::newRow("server name pasted with a line end, ; and ,")
            << u"E_LAN_DNS_Server1"_s << true << u"a.b\n;c,d"_s << u"a.bcd"_s
            << u"gs7-a,bcd.10001"_s.leftJustified(Analyz::LineWidth);
    }
    void textsTakeWhatTheTextHolds() {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QVERIFY(m_page.Open(16, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(2);
            doc.Set_LAN_Server(1, u"old"_s);
        }));
        TPageLAN& p = *m_page.P;
        QLineEdit* edit = m_page.Edit(field);
        QVERIFY(edit->isEnabled());
        // Enter_Text types or pastes the text according to the pasted flag, so both input paths
        // are filtered.
        Enter_Text(edit, given, pasted);
        QCOMPARE(edit->text(), shown);
        p.UnLoad_();
        QStringList lines;
        // Writes the unloaded document as its text lines, to check the field's value as written.
        Analyz::Write_Config_Text(*m_page.Doc, lines);
        QVERIFY2(lines.contains(line), qPrintable(line)); // the network's lines are not filled
        // Redrawing from the document must show the same text, so the field held nothing the
        // document lost.
        p.Redraw_();
        QCOMPARE(edit->text(), shown);
    }

    void buildingAndDrawingWriteNothing() {
        QVERIFY(m_page.Open(16, [](T_ComDevice_Config& doc) {
            doc.Set_LAN_Mode(1);
            doc.Set_LAN_IP(u"10,0,0,1"_s);
            // The server name has a leading blank that editing would trim; building and drawing
            // must not write that back.
            doc.Set_LAN_Server(1, u" srv,ru"_s);
            Set_MACs(doc);
        }));
        // A snapshot of the whole document before and after Create_ and Redraw_ must match.
        const QStringList before = Document_Snapshot(*m_page.Doc);
        m_page.P->Create_();
        m_page.P->Redraw_();
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }

    // The whole program: the tab is named by the model; the servers of a network that is off
    // stop no save; once the network is on, "Исправить" on a server focuses its address, and
    // the default of a LAN port lets the save go on.
    void wholeProgram() {
        TProgramFixture fixture;
        QVERIFY(fixture.IsValid());
        // Starts the program on model 16 with every validation check on.
        const auto program = fixture.Start(16, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        const int tab = static_cast<int>(TPageId::LAN);
        QCOMPARE(main.pgc_PagesParam_MS->tabText(tab), u"LAN"_s);
        T_ComDevice_Config& doc = program->Document();
        doc.Set_Password(u"73915"_s);
        doc.Set_LAN_Mode(0);
        // Server 1 holds an invalid octet 300 and server 2's port is 0; both would fail once the
        // network is on.
        doc.Set_LAN_Server(1, u"300,000,000,001"_s);
        doc.Set_LAN_Server(2, u"010,000,000,001"_s);
        doc.Set_LAN_Port(2, 0);
        main.Redraw_All();
        auto* page = qobject_cast<TPageLAN*>(main.Page(TPageId::LAN));
        QVERIFY(page);
        QLineEdit* target = page->Server(1).E_IP;
        // With the network off the server's address edit is disabled, and the save is expected to
        // pass by it.
        QVERIFY(!target->isEnabled());
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));

        TSaveAnswers user;
        // The hook records each modal dialog shown in user.Shown and answers it with user.Answer
        // for as long as the scope lives.
        const Modal::THookScope hook(user.Hook());
        main.B_Save->click();
        // The default answer cancels the save dialog, so nothing is written.
        QCOMPARE(user.Shown, QStringList{u"QFileDialog"_s}); // the save dialog, cancelled

        main.pgc_PagesParam_MS->setCurrentIndex(tab);
        QTest::mouseClick(page->RB_LAN_ETH, Qt::LeftButton);
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        user.Shown.clear();
        main.B_Save->click();
        // With Ethernet on, the server address error comes first; the save switches back to the
        // LAN tab and focuses server 1's address.
        QCOMPARE(user.Shown, QStringList{u"Недопустимый IP-адрес сервера для приема сообщений."_s});
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), tab);
        QTRY_VERIFY(target->hasFocus());
        Retype(target, u"10.0.0.7"_s);
        user.Shown.clear();
        // Answering Ok to the port error lets the save replace port 2 with 10001 and go on to the
        // save dialog.
        user.Answer = Modal::mrOk;
        main.B_Save->click();
        QCOMPARE(user.Shown.size(), 2); // the port's error, then the save dialog (cancelled)
        QCOMPARE(user.Shown.first(), u"Недопустимый номер порта сервера для приема сообщений."_s);
        QCOMPARE(doc.Get_LAN_Port(2), 10001);
        QCOMPARE(page->Server(2).Port.Edit->text(), u"10001"_s);
        // The retyped address is stored padded with commas.
        QCOMPARE(doc.Get_LAN_Server(1), u"010,000,000,007"_s);

        // Switching the device and document to model 7 and rebuilding every page renames the tab
        // "Ethernet".
        u_DevCommand_Base::Set_Current_Device(7);
        doc.Set_Device(7);
        main.Create_All();
        QCOMPARE(main.pgc_PagesParam_MS->tabText(tab), u"Ethernet"_s);
    }
};

// QTEST_MAIN runs every private slot with cleanup after each; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstPageLAN)
#include "tst_page_lan.moc"
