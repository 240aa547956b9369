#include "analyz.h"
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "formerror.h"
#include "formmain.h"
#include "help.h"
#include "modal.h"
#include "page_common.h"
#include "page_gprs.h"
#include "page_mode.h"
#include "pagedriver.h"
#include "programfixture.h"
#include "shellfixture.h"
#include "validation_ui.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Address = u"010,000,000,001"_s;

TPageMode* Mode_Page = nullptr;

// The GPRS page beside the mode page whose arming box it reaches.
TPageGPRS* Make_Page(T_ComDevice_Config& doc, QWidget* parent) {
    auto* common = new TPageCommon(doc, new QLabel(parent), parent);
    Mode_Page = new TPageMode(doc, *common, parent);
    Mode_Page->hide();
    common->hide();
    Mode_Page->Create_();
    Mode_Page->Redraw_();
    return new TPageGPRS(doc, *Mode_Page, parent);
}

void Same_Servers(T_ComDevice_Config& doc) {
    for (qint32 sim : {1, 2}) {
        doc.Set_GPRS_Server(sim, 1, Address);
        doc.Set_GPRS_Server(sim, 2, u"srv,example,ru"_s);
        doc.Set_GPRS_Server(sim, 3, {});
        for (qint32 n = 1; n <= 3; ++n)
            doc.Set_GPRS_Port(sim, n, 20000 + n);
    }
}

QColor Caption_Colour(const QGroupBox* group) {
    return group->palette().color(QPalette::WindowText);
}

qint32 Stored_Mode(const T_ComDevice_Config& doc) {
    return doc.Entries(ParamId::GPRS).front().Value1;
}

} // namespace

// The GPRS page offscreen over documents of a few models, and in the whole program.
class TstPageGPRS final : public QObject {
    Q_OBJECT

    TPageDriver<TPageGPRS> m_page{Make_Page};

private Q_SLOTS:
    void cleanup() { m_page.Close(); }

    void builtPerModel_data() {
        QTest::addColumn<int>("model");
        for (int model : {2, 7, 13, 16, 26})
            QTest::addRow("%d", model) << model;
    }
    void builtPerModel() {
        QFETCH(int, model);
        QVERIFY(m_page.Open(static_cast<quint8>(model), [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            doc.Set_GPRS_Server(1, 2, u"srv,example,ru"_s);
        }));
        const TPageGPRS& p = *m_page.P;
        QCOMPARE(p.RB_GPRS_OFF->text(), u"Выкл."_s);
        QCOMPARE(p.RB_GPRS_ON->text(), u"Вкл."_s);
        QCOMPARE(p.GB_GPRS_SIM2->title(), u"Параметры GPRS SIM-карты №2:"_s);
        QCOMPARE(p.GB_GPRS_Servers1->title(), u"Серверы приема сообщений SIM-карты №1"_s);
        QCOMPARE(p.GB_GPRS_Server[4]->title(), u"№2:"_s);
        QCOMPARE(p.GPRS_Password2.Caption->text(), u"Пароль"_s);
        QCOMPARE(p.L_GPRS_Equal1->text(), u" ="_s);
        QCOMPARE(p.CB_GPRS_Equal->text(), u"="_s);
        for (int s = 1; s <= 6; ++s) {
            const QString n = QString::number(s);
            QCOMPARE(m_page.Find<QRadioButton>(u"RB_GPRS_IP_Server"_s + n), p.Server(s).RB_IP);
            QCOMPARE(m_page.Find<QRadioButton>(u"RB_GPRS_DNS_Server"_s + n), p.Server(s).RB_DNS);
            QCOMPARE(m_page.Edit(u"E_GPRS_IP_Server"_s + n), p.Server(s).E_IP);
            QCOMPARE(m_page.Edit(u"E_GPRS_DNS_Server"_s + n), p.Server(s).E_DNS);
            QCOMPARE(m_page.Edit(u"E_GPRS_Port"_s + n), p.Server(s).Port.Edit);
            QCOMPARE(m_page.Find<QLabel>(u"L_GPRS_Port"_s + n)->text(), u"UDP-порт"_s);
            QVERIFY(p.Server(s).Port.Edit->isVisible());
        }
        QCOMPARE(Help::Help_Context(p.Server(5).E_DNS), 1223);
        QCOMPARE(Help::Help_Context(p.Server(5).Port.Edit), 1224);
        QCOMPARE(Help::Help_Context(p.CB_GPRS_Equal), 1225);
        // SIM 2 stands beside SIM 1; every server group inside its set.
        QCOMPARE(p.GB_GPRS_SIM2->y(), p.GB_GPRS_SIM1->y());
        QVERIFY(p.GB_GPRS_SIM2->x() > p.GB_GPRS_SIM1->geometry().right());
        for (QGroupBox* group : p.GB_GPRS_Server)
            QVERIFY(group->geometry().bottom() < group->parentWidget()->height());
        QVERIFY(p.GB_GPRS_Servers1->geometry().bottom() < p.height());
        m_page.Grab(u"gprs_%1.png"_s.arg(model));
    }

    // At its least width the page still shows every control whole.
    void nothingCutAtTheLeastWidth() {
        QVERIFY(m_page.Open(7));
        m_page.Window->resize(1, m_page.Window->height());
        QTRY_COMPARE(m_page.P->width(), m_page.P->minimumWidth());
        QCOMPARE(First_Cut(m_page.P), QString());
    }

    // Laid out wide once, the page still lets the window narrow as far as before.
    void narrowsAgainAfterWidening() {
        QVERIFY(m_page.Open(7));
        m_page.Window->resize(1, m_page.Window->height());
        QTRY_COMPARE(m_page.P->width(), m_page.P->minimumWidth());
        const int least = m_page.P->width();
        m_page.Window->resize(1400, m_page.Window->height());
        QTRY_VERIFY(m_page.P->width() > 1300);
        m_page.Window->resize(1, m_page.Window->height());
        QTRY_COMPARE(m_page.P->width(), least);
    }

    // Addresses, names and empty texts as the rows show them; the port as its number.
    void serversShown() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_Server(1, 1, Address);
            doc.Set_GPRS_Server(1, 2, u"monitoring"_s);
            doc.Set_GPRS_Server(1, 3, {});
            doc.Set_GPRS_Port(1, 2, 7);
        }));
        const TPageGPRS& p = *m_page.P;
        QVERIFY(p.Server(1).RB_IP->isChecked());
        QCOMPARE(p.Server(1).E_IP->displayText(), u"010.000.000.001"_s);
        QCOMPARE(p.Server(1).E_DNS->text(), QString());
        QVERIFY(p.Server(2).RB_DNS->isChecked());
        QCOMPARE(p.Server(2).E_DNS->text(), u"monitoring"_s);
        QCOMPARE(p.Server(2).E_IP->displayText(), u"000.000.000.000"_s);
        QCOMPARE(p.Server(2).Port.Edit->text(), u"7"_s);
        QVERIFY(p.Server(3).RB_IP->isChecked());
        QCOMPARE(p.Server(3).E_IP->displayText(), u"000.000.000.000"_s);
    }

    // A port pasted with a blank, a dash and a letter keeps all five of its digits: the filter
    // drops what is no digit before the length is counted.
    void pastedPort() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) { doc.Set_GPRS_On(true); }));
        TPageGPRS& p = *m_page.P;
        QLineEdit* port = p.Server(1).Port.Edit;
        port->setFocus();
        port->selectAll();
        QGuiApplication::clipboard()->setText(u"10 001-x"_s);
        QTest::keyClick(port, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(port->text(), u"10001"_s);
        p.UnLoad_();
        QCOMPARE(m_page.Doc->Get_GPRS_Port(1, 1), 10001);
    }

    // Texts go back with "," for ".", names trimmed; radio buttons of different rows are
    // independent.
    void roundTrip() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            doc.Set_GPRS_APN(1, u"internet,mts,ru"_s);
        }));
        TPageGPRS& p = *m_page.P;
        QVERIFY(p.CB_GPRS_Equal->isChecked()); // both SIM cards' servers are the defaults
        p.CB_GPRS_Equal->click();
        QCOMPARE(p.GPRS_APN1.Edit->text(), u"internet.mts.ru"_s);
        Retype(p.GPRS_Login2.Edit, u"gdata.x"_s);
        QTest::mouseClick(p.Server(2).RB_DNS, Qt::LeftButton);
        QVERIFY(p.Server(2).E_DNS->isEnabled());
        QVERIFY(!p.Server(2).E_IP->isEnabled());
        QVERIFY(p.Server(1).RB_IP->isChecked()); // one group per row
        Retype(p.Server(2).E_DNS, u"  srv.example.ru "_s);
        Retype(p.Server(4).E_IP, u"192.168.1.1"_s);
        Retype(p.Server(4).Port.Edit, u"123456"_s);
        Retype(p.Server(5).Port.Edit, QString());
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_GPRS_APN(1), u"internet,mts,ru"_s);
        QCOMPARE(doc.Get_GPRS_Login(2), u"gdata,x"_s);
        QCOMPARE(doc.Get_GPRS_Server(1, 2), u"srv,example,ru"_s);
        QCOMPARE(doc.Get_GPRS_Server(2, 1), u"192,168,001,001"_s);
        QCOMPARE(doc.Get_GPRS_Port(2, 1), 12345); // five digits at most
        QCOMPARE(doc.Get_GPRS_Port(2, 2), 0);
        p.Redraw_();
        QVERIFY(p.Server(2).RB_DNS->isChecked());
        QCOMPARE(p.Server(2).E_DNS->text(), u"srv.example.ru"_s);
    }

    // Typed or pasted, the access point, login, password and server name take what the
    // document keeps: no line end, tab or other control character, no ";" or "$" (which end
    // the value in the text), no "," (which would come back as ".") and nothing the code page
    // lacks. What the field shows is what the document holds and the text writes.
    void textsTakeWhatTheTextHolds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        QTest::newRow("access point pasted with a line break")
            << u"E_GPRS_APN1"_s << true << u"1\nzz-77"_s << u"1zz-77"_s << u"ga1-1zz-77"_s;
        QTest::newRow("access point pasted with CR LF and a tab")
            << u"E_GPRS_APN2"_s << true << u"inter\r\nnet.\tru"_s << u"internet.ru"_s
            << u"ga2-internet,ru"_s;
        QTest::newRow("login pasted with Esc, DEL and C1 controls")
            << u"E_GPRS_Login2"_s << true << u"us\u001B\u007Fer\u0085\u0098"_s << u"user"_s
            << u"gl2-user"_s;
        QTest::newRow("password typed with ; $ and ,")
            << u"E_GPRS_Password1"_s << false << u"p;a$s,s.w Ж"_s << u"pass.w Ж"_s
            << u"gp1-pass,w Ж"_s;
        QTest::newRow("password pasted with what the code page lacks")
            << u"E_GPRS_Password2"_s << true << u"\u2713se\u4E2Dcret"_s << u"secret"_s
            << u"gp2-secret"_s;
        QTest::newRow("server name pasted with a line end and ;")
            << u"E_GPRS_DNS_Server2"_s << true << u"srv.ex\r\nample;$,ru"_s << u"srv.exampleru"_s
            << u"gs2-srv,exampleru.10001"_s;
    }
    void textsTakeWhatTheTextHolds() {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            doc.Set_GPRS_Server(2, 1, u"other"_s); // SIM 2's servers their own
            for (qint32 n = 1; n <= 3; ++n)
                doc.Set_GPRS_Server(1, n, u"old"_s);
        }));
        TPageGPRS& p = *m_page.P;
        QLineEdit* edit = m_page.Edit(field);
        QVERIFY(edit->isEnabled());
        Enter_Text(edit, given, pasted);
        QCOMPARE(edit->text(), shown);
        p.UnLoad_();
        QStringList lines;
        Analyz::Write_Config_Text(*m_page.Doc, lines);
        QVERIFY2(lines.contains(line.leftJustified(Analyz::LineWidth)), qPrintable(line));
        p.Redraw_();
        QCOMPARE(edit->text(), shown);
    }

    // Blanks at the ends of an access point, login or password do not survive the text, so
    // the document does not keep them: once the page has stored the field, the field shows
    // what the document holds and the file gives back; blanks inside stay.
    void blanksAtTheEndsDropped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("line");
        QTest::newRow("access point") << u"E_GPRS_APN1"_s << u" apn "_s << u"apn"_s << u"ga1-apn"_s;
        QTest::newRow("login with a blank inside")
            << u"E_GPRS_Login2"_s << u"  my user.x "_s << u"my user.x"_s << u"gl2-my user,x"_s;
        QTest::newRow("password of blanks only")
            << u"E_GPRS_Password1"_s << u"   "_s << QString() << u"gp1-"_s;
    }
    void blanksAtTheEndsDropped() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, line);
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            doc.Set_GPRS_Password(1, u"old"_s);
        }));
        QLineEdit* edit = m_page.Edit(field);
        Retype(edit, typed);
        QCOMPARE(edit->text(), typed);
        const QSignalSpy changes(edit, &QLineEdit::textChanged);
        m_page.P->UnLoad_();
        QCOMPARE(edit->text(), kept);
        QCOMPARE(changes.count(), 0);
        QVERIFY(m_page.Grab(u"gprs_blanks_"_s + field + u".png"_s));
        const auto stored = [&field](const T_ComDevice_Config& doc) {
            const qint32 sim = field.endsWith(u'1') ? 1 : 2;
            if (field.contains(u"APN"_s)) return doc.Get_GPRS_APN(sim);
            return field.contains(u"Login"_s) ? doc.Get_GPRS_Login(sim)
                                              : doc.Get_GPRS_Password(sim);
        };
        QCOMPARE(stored(*m_page.Doc), QString(kept).replace(u'.', u','));
        QByteArray file;
        QVERIFY(Analyz::Render_Config_File(*m_page.Doc, file));
        const QByteArray written = "\r\n" + line.leftJustified(Analyz::LineWidth).toUtf8() + "\r\n";
        QVERIFY2(file.contains(written), qPrintable(line));
        T_ComDevice_Config reread(7);
        Analyz::Parse_Config_Bytes(file, reread, 7);
        QCOMPARE(stored(reread), stored(*m_page.Doc));
        m_page.P->Redraw_();
        QCOMPARE(edit->text(), kept);
    }

    // A server's name loses its blanks at the ends as it is stored: the field shows it so.
    void serverNameShowsWhatWasStored() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            doc.Set_GPRS_Server(1, 2, u"srv,example,ru"_s);
        }));
        QLineEdit* edit = m_page.Edit(u"E_GPRS_DNS_Server2"_s);
        Retype(edit, u"  mon.example.ru "_s);
        const QSignalSpy changes(edit, &QLineEdit::textChanged);
        m_page.P->UnLoad_();
        QCOMPARE(m_page.Doc->Get_GPRS_Server(1, 2), u"mon,example,ru"_s);
        QCOMPARE(edit->text(), u"mon.example.ru"_s);
        QCOMPARE(changes.count(), 0);
        QVERIFY(m_page.P->Server(2).RB_DNS->isChecked());
    }

    void equalTickedByTheDocument_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << 20002 << true;
        QTest::newRow("other port") << 20009 << false;
    }
    void equalTickedByTheDocument() {
        QFETCH(int, port);
        QFETCH(bool, equal);
        QVERIFY(m_page.Open(7, [port](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            Same_Servers(doc);
            doc.Set_GPRS_Port(2, 2, port);
        }));
        const TPageGPRS& p = *m_page.P;
        QCOMPARE(p.CB_GPRS_Equal->isChecked(), equal);
        QCOMPARE(p.GB_GPRS_Servers2->isEnabled(), !equal);
        QCOMPARE(p.Server(4).E_IP->isEnabled(), !equal);
        QVERIFY(p.Server(1).E_IP->isEnabled());
        QCOMPARE(Caption_Colour(p.GB_GPRS_Servers2),
                 equal ? QColor(128, 128, 128) : QColor(128, 0, 0));
    }

    // Ticking copies SIM 1's servers as typed, in the document too; SIM 2 then follows as the
    // user types, and its buttons follow SIM 1's.
    void equalMirrors() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) { doc.Set_GPRS_On(true); }));
        TPageGPRS& p = *m_page.P;
        if (p.CB_GPRS_Equal->isChecked()) p.CB_GPRS_Equal->click();
        Retype(p.Server(1).Port.Edit, u"777"_s);
        QTest::mouseClick(p.Server(2).RB_DNS, Qt::LeftButton);
        Retype(p.Server(2).E_DNS, u"srv.ru"_s);
        p.CB_GPRS_Equal->click();
        QVERIFY(p.CB_GPRS_Equal->isChecked());
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_GPRS_Port(2, 1), 777);
        QCOMPARE(doc.Get_GPRS_Server(2, 2), u"srv,ru"_s);
        QVERIFY(p.Server(5).RB_DNS->isChecked());
        QCOMPARE(p.Server(5).E_DNS->text(), u"srv.ru"_s);
        QVERIFY(!p.GB_GPRS_Servers2->isEnabled());

        Retype(p.Server(2).E_DNS, u"other.ru"_s);
        QCOMPARE(p.Server(5).E_DNS->text(), u"other.ru"_s);
        Retype(p.Server(3).Port.Edit, u"42"_s);
        QCOMPARE(p.Server(6).Port.Edit->text(), u"42"_s);
        Retype(p.Server(1).E_IP, u"10.1"_s);
        QCOMPARE(p.Server(4).E_IP->text(), p.Server(1).E_IP->text());
        QTest::mouseClick(p.Server(3).RB_DNS, Qt::LeftButton);
        QVERIFY(p.Server(6).RB_DNS->isChecked());
        p.UnLoad_();
        for (qint32 n = 1; n <= 3; ++n) {
            QCOMPARE(doc.Get_GPRS_Server(2, n), doc.Get_GPRS_Server(1, n));
            QCOMPARE(doc.Get_GPRS_Port(2, n), doc.Get_GPRS_Port(1, n));
        }
        QCOMPARE(doc.Get_GPRS_Server(2, 1), u"010,001,000,000"_s);

        // Unticked: SIM 2 is its own again.
        p.CB_GPRS_Equal->click();
        QVERIFY(p.GB_GPRS_Servers2->isEnabled());
        QVERIFY(p.Server(6).E_DNS->isEnabled());
        QVERIFY(!p.Server(6).E_IP->isEnabled());
        Retype(p.Server(2).E_DNS, u"third.ru"_s);
        QCOMPARE(p.Server(5).E_DNS->text(), u"other.ru"_s);
    }

    // The label beside the box toggles it.
    void equalLabelToggles() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            Same_Servers(doc);
        }));
        TPageGPRS& p = *m_page.P;
        QVERIFY(p.CB_GPRS_Equal->isChecked());
        QTest::mouseClick(p.L_GPRS_Equal1, Qt::LeftButton);
        QVERIFY(!p.CB_GPRS_Equal->isChecked());
        QVERIFY(p.GB_GPRS_Servers2->isEnabled());
        QTRY_VERIFY(p.CB_GPRS_Equal->hasFocus());
    }

    // Off: every GPRS control disabled, captions grey; the mode page's arming box follows.
    void switchedOff() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(false);
            doc.Set_Mode_LockNoIP(true);
        }));
        TPageGPRS& p = *m_page.P;
        Mode_Page->Redraw_();
        QCheckBox* lock = Mode_Page->Mode_LockNoIP.Edit;
        lock->setChecked(false); // unticked in the meantime by another channel's look
        QVERIFY(p.RB_GPRS_OFF->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p.GPRS_APN1.Edit, p.GPRS_Password2.Edit, p.Server(1).E_IP, p.Server(4).RB_DNS,
                 p.Server(6).Port.Edit, p.CB_GPRS_Equal, p.L_GPRS_Equal1})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QGroupBox* group : {p.GB_GPRS_SIM1, p.GB_GPRS_SIM2, p.GB_GPRS_Servers1})
            QCOMPARE(Caption_Colour(group), QColor(128, 128, 128));
        QVERIFY(lock->isEnabled());

        QTest::mouseClick(p.RB_GPRS_ON, Qt::LeftButton);
        QVERIFY(p.GPRS_APN1.Edit->isEnabled());
        QVERIFY(p.Server(1).E_IP->isEnabled());
        QVERIFY(!p.Server(1).E_DNS->isEnabled());
        QCOMPARE(Caption_Colour(p.GB_GPRS_SIM1), QColor(128, 0, 0));
        QVERIFY(lock->isChecked()); // its memory ticks it back with the channel on
        QVERIFY(lock->isEnabled());
        p.UnLoad_();
        QVERIFY(m_page.Doc->Get_GPRS_On());
    }

    // Modes 2..4 from a file show "Выкл." and stay as they are until the user chooses.
    void fileModeKept() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            Analyz::Parse_Config_Text(u"sm-3\r\n"_s, doc, u_DevCommand_Base::DeviceCurrent);
        }));
        TPageGPRS& p = *m_page.P;
        QCOMPARE(Stored_Mode(*m_page.Doc), 3);
        QVERIFY(p.RB_GPRS_OFF->isChecked());
        QVERIFY(!p.GPRS_APN1.Edit->isEnabled());
        p.UnLoad_();
        QCOMPARE(Stored_Mode(*m_page.Doc), 3);
        p.Redraw_();
        p.UnLoad_();
        QCOMPARE(Stored_Mode(*m_page.Doc), 3);
        QByteArray saved;
        QVERIFY(Analyz::Render_Config_File(*m_page.Doc, saved));
        QVERIFY(saved.contains("\r\nsm-3 "));
        QTest::mouseClick(p.RB_GPRS_OFF, Qt::LeftButton); // the user's own choice
        p.UnLoad_();
        QCOMPARE(Stored_Mode(*m_page.Doc), 0);
    }

    void buildingAndDrawingWriteNothing() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            for (qint32 sim : {1, 2}) {
                doc.Set_GPRS_Server(sim, 1, u"10,0,0,1"_s); // not in the full form
                doc.Set_GPRS_Server(sim, 2, u" srv,ru"_s);
            }
        }));
        QVERIFY(m_page.P->CB_GPRS_Equal->isChecked());
        const QStringList before = Document_Snapshot(*m_page.Doc);
        m_page.P->Create_();
        m_page.P->Redraw_();
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }

    // The checks learn the kind of each server and whether SIM 2 follows SIM 1, with the box
    // ticked and unticked.
    void factsFromTheRows_data() {
        QTest::addColumn<bool>("equal");
        QTest::addColumn<std::array<bool, 6>>("isIP");
        QTest::newRow("unticked") << false
                                  << std::array<bool, 6>{true, true, true, true, true, false};
        QTest::newRow("ticked") << true
                                << std::array<bool, 6>{true, true, false, true, true, false};
    }
    void factsFromTheRows() {
        QFETCH(bool, equal);
        QVERIFY(m_page.Open(7, [equal](T_ComDevice_Config& doc) {
            if (equal) doc.Set_GPRS_Server(1, 3, u"srv,ru"_s);
            doc.Set_GPRS_Server(2, 3, u"srv,ru"_s);
        }));
        QCOMPARE(m_page.P->CB_GPRS_Equal->isChecked(), equal);
        Checks::TCheckFacts facts;
        m_page.P->Add_Facts(facts);
        QTEST(facts.GPRS_Server_IsIP, "isIP");
        QCOMPARE(facts.GPRS_Equal, equal);
    }

    // A port's default stored in one server only: the box is unticked even when the servers
    // have become equal, and SIM 2 is editable; stored in both, the box stays.
    void defaultStored_data() {
        QTest::addColumn<bool>("equal");
        QTest::newRow("without equal") << false;
        QTest::newRow("with equal") << true;
    }
    void defaultStored() {
        QFETCH(bool, equal);
        QVERIFY(m_page.Open(7, [equal](T_ComDevice_Config& doc) {
            doc.Set_GPRS_On(true);
            Same_Servers(doc);
            doc.Set_GPRS_Port(1, 1, 0);
            if (equal) doc.Set_GPRS_Port(2, 1, 0);
        }));
        TPageGPRS& p = *m_page.P;
        QCOMPARE(p.CB_GPRS_Equal->isChecked(), equal);
        Checks::TCheckFailure failure;
        failure.Check = u"Check_GPRS"_s;
        failure.Sub = 11;
        m_page.Doc->Set_GPRS_Port(1, 1, 10001);
        if (equal)
            m_page.Doc->Set_GPRS_Port(2, 1, 10001);
        else
            m_page.Doc->Set_GPRS_Port(1, 1, 20001); // now equal in the document
        p.Default_Stored(failure);
        QCOMPARE(p.CB_GPRS_Equal->isChecked(), equal);
        QCOMPARE(p.GB_GPRS_Servers2->isEnabled(), !equal);
        QCOMPARE(p.Server(1).Port.Edit->text(), equal ? u"10001"_s : u"20001"_s);
    }

    // The whole program: a bad GPRS port stops "Сохранить"; the fix lands in the port edit,
    // the default mends it, the page shows it and the save goes on.
    void badPortStopsTheSave() {
        TProgramFixture fixture;
        QVERIFY(fixture.IsValid());
        const auto program = fixture.Start(7, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        T_ComDevice_Config& doc = program->Document();
        doc.Set_Password(u"73915"_s);
        doc.Set_GPRS_On(true);
        doc.Set_GPRS_Server(1, 2, Address);
        doc.Set_GPRS_Server(2, 2, Address);
        main.Redraw_All();
        auto* page = qobject_cast<TPageGPRS*>(main.Page(TPageId::GPRS));
        QVERIFY(page);
        QVERIFY(page->CB_GPRS_Equal->isChecked());
        page->CB_GPRS_Equal->click(); // SIM 2 on its own
        Retype(page->Server(2).Port.Edit, u"0"_s);
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));

        TSaveAnswers user;
        const Modal::THookScope hook(user.Hook());
        main.B_Save->click();
        QCOMPARE(user.Shown,
                 QStringList{u"Недопустимый номер порта сервера для приема сообщений."_s});
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::GPRS));
        QTRY_COMPARE(QApplication::focusWidget(), page->Server(2).Port.Edit);
        QCOMPARE(doc.Get_GPRS_Port(1, 2), 0);

        user.Shown.clear();
        user.Answer = Modal::mrOk;
        main.B_Save->click();
        QCOMPARE(user.Shown.size(), 2); // the error, then the save dialog (cancelled)
        QCOMPARE(doc.Get_GPRS_Port(1, 2), 10001);
        QCOMPARE(page->Server(2).Port.Edit->text(), u"10001"_s);
        // The servers are equal again in the document, but the default went to SIM 1 alone:
        // SIM 2 stays on its own.
        QVERIFY(page->GPRS_Servers_Equal());
        QVERIFY(!page->CB_GPRS_Equal->isChecked());
        QVERIFY(page->GB_GPRS_Servers2->isEnabled());
    }
};

QTEST_MAIN(TstPageGPRS)
#include "tst_page_gprs.moc"
