#include "analyz.h"
#include "check_driver.h"
#include "checkscript.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "editsg.h"
#include "fileopen.h"
#include "formerror.h"
#include "formok.h"
#include "griddriver.h"
#include "gsm.h"
#include "modal.h"
#include "modelfacts.h"
#include "page_rele.h"
#include "pagedriver.h"
#include "paramschema.h"
#include "programfixture.h"
#include "rele.h"
#include "shellfixture.h"
#include "textfile.h"
#include "validation_ui.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

// Where "Исправить" must land for a fault put into the document, and what the user then
// types or chooses there.
struct TFault {
    QString Message; // the start of the error line
    QString Page;
    QString Control;
    int Col = 0;
    int Row = 0;
    std::function<bool(TFormMain&, TGridDriver&)> Fix;
};

const QString Double_Codes =
    u"Для двух или более пользователей заданы одинаковые коды управления"_s;
const QString No_Number = u"Не заданы номера для задействованных телефонов."_s;

QString Phone(int n) {
    return u"+7900100200"_s + QString::number(n);
}

TFault Type_Fault(const QString& message, const QString& page, const QString& table, int col,
                  int row, const QString& text) {
    return {message,
            page,
            table,
            col,
            row,
            [col, row, text](TFormMain&, TGridDriver& grid) {
                return grid.Type(col, row, text); }};
}

// The last output that its model lists beyond the board relays: hidden while no expander
// takes it, so the fix must turn the switch off.
qint32 Hidden_Output() {
    return Get_Rele_Last();
}

// Faults on the table pages of the model, in the order the validation meets them.
std::vector<TFault> Put_Faults(T_ComDevice_Config& doc) {
    std::vector<TFault> faults;
    if (Model_Has(ParamId::Rele)) {
        const qint32 output =
            Has_Expanders() ? Hidden_Output() : std::min<qint32>(2, Get_Rele_Count());
        doc.Set_Rele_Type_All(output, Rele::Get_Value(3));
        doc.Set_Rele_Delay_All(output, 0); // the schema allows 1..999
        faults.push_back(Type_Fault(u"Недопустимая величина времени работы реле."_s, u"Tab_Rele"_s,
                                    u"SG_Reles"_s, 2, output, u"90"_s));
    }
    if (Model_Has(ParamId::Keys)) {
        for (const qint32 key : {5, 9}) {
            doc.Set_Key_Code(key, u"1234AB"_s);
            doc.Set_Key_Parts(key, Set_Of({1}));
        }
        faults.push_back(Type_Fault(Double_Codes, u"Tab_Keys"_s, u"SG_Keys"_s, 3, 5, u"77aa55"_s));
        if (Model_Has(ParamId::Key_CryCode)) {
            doc.Set_Key_CryMode(1);
            doc.Set_Key_CryCode(1, u"5E19C0A73B62D84F"_s);
            faults.push_back({u" Секретный ключ для криптозащищенных брелков"_s, u"Tab_Keys"_s,
                              u"ME_KEY_CryCode"_s, 0, 0, [](TFormMain& main, TGridDriver&) {
                                  auto* secret = main.findChild<QLineEdit*>(u"ME_KEY_CryCode"_s);
                                  secret->selectAll();
                                  QTest::keyClicks(secret, u"0123456789abcdef"_s);
                                  return secret->text() == u"0123-4567-89AB-CDEF"_s;
                              }});
        }
    }
    if (Model_Has(ParamId::SMS)) {
        doc.Set_SMS_Type(4, 1);
        doc.Set_SMS_Events(4, Set_Of({1}));
        faults.push_back(Type_Fault(No_Number, u"Tab_SMS"_s, u"SG_SMS"_s, 1, 4, Phone(4)));
        doc.Set_SMSK_Keys(6, Set_Of({2}));
        faults.push_back(Type_Fault(No_Number, u"Tab_SMSK"_s, u"SG_SMSK"_s, 1, 6, Phone(6)));
    }
    if (Model_Has(ParamId::GSM)) {
        doc.Set_GSM_DataMode(0);
        doc.Set_GSM_Type(3, 1);
        faults.push_back(Type_Fault(No_Number, u"Tab_GSM"_s, u"SG_GSM"_s, 1, 3, Phone(3)));
        doc.Set_GSM_Phone(1, Phone(1));
        doc.Set_GSM_Type(1, GSM::Get_Value(1, 6)); // voice, arming only: not a full set
        faults.push_back({u"Не задан полный набор телефонов"_s, u"Tab_GSM"_s, u"SG_GSM"_s, 2, 1,
                          [](TFormMain&, TGridDriver& grid) {
                              return grid.Choose(2, 1, GSM::Get_Text(1, 5).section(u'|', 0, 0));
                          }});
    }
    faults.push_back({u"Не установлен пароль"_s, u"Tab_Common"_s, u"E_Common_Password"_s, 0, 0,
                      [](TFormMain&, TGridDriver&) {
                          auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                          Type_Text(edit, u"73915"_s);
                          return edit->text() == u"73915"_s;
                      }});
    return faults;
}

} // namespace

// The whole program over each golden configuration: faults on the table pages are reported
// one by one, "Исправить" lands on the faulty cell (or field), the user mends it there, and
// the configuration is saved and reads back without a fault.
class TstTableRoad final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    std::unique_ptr<TProgramFixture> m_fixture;

private Q_SLOTS:
    void initTestCase() {
        QApplication::setStyle(u"Fusion"_s);
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void golden_data() {
        QTest::addColumn<QString>("file");
        const QDir golden(QStringLiteral(VELMORA_TEST_DATA "/golden"));
        for (const QString& name : golden.entryList({u"*.ini"_s}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << golden.filePath(name);
    }
    void golden() {
        QFETCH(QString, file);
        const auto program = m_fixture->Start(14, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QVERIFY(main.findChild<T_FileOpen*>()->Open_File(file, {}, 1));
        T_ComDevice_Config& doc = program->Document();
        std::vector<TFault> faults = Put_Faults(doc);
        main.Redraw_All();

        QTemporaryDir folder;
        const QString saved = folder.filePath(u"saved.ini"_s);
        QStringList errors;
        bool dialog = false;
        const Modal::THookScope hook([&](QDialog& window) {
            if (auto* error = qobject_cast<TFormErrorMessage*>(&window)) {
                errors << error->ST_Message->text();
                return Modal::mrFix;
            }
            if (auto* save = qobject_cast<QFileDialog*>(&window)) {
                dialog = true;
                save->selectFile(saved);
                return int(QDialog::Accepted);
            }
            return Modal::mrOk;
        });
        // The table that took the focus when the fix landed.
        TEditSG* landed = nullptr;
        TGridDriver grid([&landed] { return landed; });
        for (const TFault& fault : faults) {
            errors.clear();
            main.B_Save->click();
            // A fault of another page the golden file holds (a key bound to nothing) is
            // mended where it lands too, by emptying the key's code.
            while (errors.size() == 1 && errors.first().startsWith(u" К коду управления"_s)) {
                landed = qobject_cast<TEditSG*>(QApplication::focusWidget());
                QVERIFY(landed != nullptr);
                QVERIFY(grid.Type(3, landed->Row(), QString()));
                errors.clear();
                main.B_Save->click();
            }
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().startsWith(fault.Message), qPrintable(errors.first()));
            QCOMPARE(main.pgc_PagesParam_MS->currentWidget()->objectName(), fault.Page);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            QCOMPARE(QApplication::focusWidget()->objectName(), fault.Control);
            landed = qobject_cast<TEditSG*>(QApplication::focusWidget());
            if (landed != nullptr) {
                QCOMPARE(landed->Col(), fault.Col);
                QCOMPARE(landed->Row(), fault.Row);
            }
            QVERIFY(!dialog);
            QVERIFY(fault.Fix(main, grid));
        }
        errors.clear();
        main.B_Save->click();
        QCOMPARE(errors, QStringList());
        QVERIFY(dialog);

        // Read back, the configuration holds what was typed and passes.
        QByteArray bytes;
        QVERIFY(QFile::exists(saved));
        T_ComDevice_Config again(doc.Get_Device());
        QFile text(saved);
        QVERIFY(text.open(QIODevice::ReadOnly));
        Analyz::Parse_Config_Text(Codec1251::Decode(text.readAll()), again, DeviceCurrent);
        TCheckScript user;
        QVERIFY(Checks::Check_All(again, {}, user));
        if (Model_Has(ParamId::Keys)) QCOMPARE(again.Get_Key_Code(5), u"77AA55000000"_s);
        if (Model_Has(ParamId::GSM)) QCOMPARE(again.Get_GSM_Phone(3), Phone(3));
    }
};

QTEST_MAIN(TstTableRoad)
#include "tst_table_road.moc"
