/*
 * Builds the first sections of the device configuration printout, from the header line to the
 * relay table. Each public Section_ function reads a T_ComDevice_Config and fills a TSection with
 * the Build helpers, leaving out rows the current model lacks as Model_Has reports. The anonymous
 * helpers turn raw codes into printed words and keep no state of their own, so the sections can be
 * built in any order. A TSection carries a table of rows, a list of loose texts (two position
 * numbers, a string and a style) and an Extra_Lines count. Section_Header, Section_FileKey and
 * Section_AlarmRepeat use only the texts and no table.
 */
#include "printbuild.h"
#include "printsections.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "paramschema.h"
#include "rele.h"

#include <algorithm>

// The sections from the header to the relays.

using namespace u_DevCommand_Base;
using namespace PrintForm::Build;

namespace PrintForm {

namespace {

QString On_Off(bool on, const QString& onText, const QString& offText) {
    return on ? onText : offText;
}

QString Enabled(bool on) {
    return On_Off(on, QStringLiteral("ВКЛЮЧЕНО"), QStringLiteral("выключено"));
}

// Empty when the model has no SMS control parameter. With a limit below 2 only 0 and 1 have words;
// otherwise 1 means arm/disarm only and 2 full control. Any other value prints an empty cell: with
// limit 2, value 2 gives "полное управление", but with limit 1 the same value gives an empty
// string.
QString Sms_Control_Text(qint32 value) {
    if (!Model_Has(ParamId::SMS_Control)) return {};
    if (value == 0) return QStringLiteral("запрещено");
    if (Get_Param_Limit(ParamId::SMS_Control, 1, 1) < 2)
        return value == 1 ? QStringLiteral("разрешено") : QString();
    if (value == 1) return QStringLiteral("только пост./сн.");
    return value == 2 ? QStringLiteral("полное управление") : QString();
}

// Codes 0, 1 and 2 name the three channels; any other code prints as an empty cell.
QString Master_Channel_Text(qint32 value) {
    switch (value) {
    case 0:
        return QStringLiteral("Ethernet");
    case 1:
        return QStringLiteral("GPRS");
    case 2:
        return QStringLiteral("РАДИОКАНАЛ");
    default:
        return {};
    }
}

// Only SIM mode 2 fills this column. The master SIM shows "M" and the other SIM shows the delay:
// master 1 and delay 30 print "M" for SIM 1 and "30" for SIM 2. Any other mode prints "-" for
// both.
QString Sim_Mode_Text(const T_ComDevice_Config& doc, int sim) {
    if (doc.Get_SIM_Mode() != 2) return QStringLiteral("-");
    return sim == doc.Get_SIM_Master() ? QStringLiteral("M") : Num(doc.Get_SIM_Delay());
}

// A period of 0 means no balance check, but the balance value is appended in either case: period
// 24 and value 10 give "<phone>(24 ч)/10ед", period 0 gives "Нет контроля/10ед".
QString Balance_Text(const T_ComDevice_Config& doc, int sim) {
    const qint32 period = doc.Get_BalanceDelay(sim);
    const QString check = period != 0 ? doc.Get_BalancePhone(sim) + u'(' + Num(period) + u" ч)"
                                      : QStringLiteral("Нет контроля");
    return check + u'/' + Num(doc.Get_BalanceVal(sim)) + u"ед";
}

// The siren time needs the Sirena parameter, and the partition binding row additionally needs
// Has_Sirena_Parts.
void Indication_Siren(RTable& t, const T_ComDevice_Config& doc) {
    if (!Model_Has(ParamId::Sirena)) return;
    Pair(t, 28, QStringLiteral("Время работы сирены"), 10, Num(doc.Get_Indic_Sirena()) + u" сек.");
    if (Has_Sirena_Parts())
        Pair(t, 28, QStringLiteral("Привязка сирены к разделам"), 10,
             T_ComDevice_Config::Parts_To_Str(doc.Get_Indic_Sirena_Parts()));
}

QString Indic_Mode_Text(qint32 mode) {
    if (mode == 0) return QStringLiteral("ВКЛЮЧЕНА");
    return mode == 1 ? QStringLiteral("30 сек.") : QStringLiteral("???");
}

QString Power_Off_Text(qint32 mode) {
    if (mode == 0) return QStringLiteral("низкий ");
    return mode == 1 ? QStringLiteral("высокий") : QString();
}

// Every row is 28 columns of label and 10 of value. Only the external indicator time and the
// buzzer level print for every model; the other rows depend on their parameters.
void Indication_Rows(RTable& t, const T_ComDevice_Config& doc) {
    const auto pair = [&t](const QString& label, const QString& value) {
        Pair(t, 28, label, 10, value);
    };
    pair(QStringLiteral("Время работы выносн инд."), Num(doc.Get_Indic_ExtIndic()) + u" сек.");
    if (Model_Has(ParamId::ExtIndicOff)) {
        // 0 keeps the indicator on after arming ("постоянно"); any other value is the number of
        // seconds until it goes off.
        const qint32 off = doc.Get_Indic_ExtIndicOff();
        pair(QStringLiteral("Работа инд.после постановки"),
             off != 0 ? u"выкл." + Num(off) + u" с" : QStringLiteral("постоянно"));
    }
    if (Model_Has(ParamId::Indic_Zone))
        pair(QStringLiteral("Раздел выносного индикатора"), Num(doc.Get_Indic_Zone()));
    pair(QStringLiteral("Уровень встроенного зуммера"), Num(doc.Get_Indic_IntZummer()));
    if (Model_Has(ParamId::EnterEnable))
        pair(QStringLiteral("Сообщение \"ВХОД\""),
             On_Off(doc.Get_Shleif_EnterEnable(), QStringLiteral("ВКЛЮЧЕН"),
                    QStringLiteral("выключен")));
    if (Model_Has(ParamId::DutyDelay)) {
        // 0 hours means the duty mode is not checked.
        const qint32 hours = doc.Get_Indic_DutyDelay();
        pair(QStringLiteral("\"Дежурный режим\""),
             hours != 0 ? Num(hours) + u" ч." : QStringLiteral("Нет контр."));
    }
    if (Model_Has(ParamId::PowerOffMode))
        pair(QStringLiteral("Тип сигнала \"на резерве\""),
             Power_Off_Text(doc.Get_Mode_PowerOffMode()));
    if (Model_Has(ParamId::Accel))
        pair(QStringLiteral("Акселерометр (уровень)"), Num(doc.Get_Mode_Accel()));
    if (Model_Has(ParamId::Indic_Mode))
        pair(QStringLiteral("Режим работы индикации"), Indic_Mode_Text(doc.Get_Indic_Mode()));
    Indication_Siren(t, doc);
}

// All three SMS rows hang on SMS_ModeDouble. The control row is additionally empty when
// SMS_Control is missing.
void Common_Sms_Rows(RTable& t, const T_ComDevice_Config& doc) {
    if (!Model_Has(ParamId::SMS_ModeDouble)) return;
    Pair(t, 21, QStringLiteral("Кодировка SMS"), 18,
         On_Off(doc.Get_SMS_Cyrillic(), QStringLiteral("кириллица"), QStringLiteral("транслит")));
    Pair(t, 21, QStringLiteral("Режим передачи SMS"), 18,
         On_Off(doc.Get_SMS_ModeDouble(), QStringLiteral("дублирование"),
                QStringLiteral("резервирование")));
    Pair(t, 21, QStringLiteral("Управление по SMS"), 18, Sms_Control_Text(doc.Get_SMS_Control()));
}

// The outer two pairs are one column narrower so that eight pairs fill the form: 8*3 + 6 + 6*7 + 6
// = 78, the same total as the relay table's 11+21+10+36.
int Exit_Width(int pair, int pairs) {
    return pair == 1 || pair == pairs ? 6 : 7;
}

// Numbers up to Get_Rele_Count are the device's own relays. Higher ones belong to an extender:
// relay 5 on slot 2, output 3 prints "5(2-3)", and an unassigned slot 0 prints "5(---)".
QString Rele_Label(const T_ComDevice_Config& doc, qint32 n) {
    if (n <= Get_Rele_Count()) return Num(n);
    const qint32 slot = doc.Get_Rele_Extender(n);
    if (slot == 0) return Num(n) + u"(---)";
    return Num(n) + u'(' + Num(slot) + u'-' + Num(doc.Get_Rele_Extender_Output(n)) + u')';
}

// The modes that keep no time of their own.
bool Rele_Has_Time(qint32 type) {
    // The decision goes by the mode's row in the Rele list, not by the raw value.
    const int row = Rele::Get_Row_By_Value(type);
    return row != 2 && row != 12; // "управление SMS", "ЗАМОК"
}

// The time cell is 10 columns wide when a partition column follows and 46 without one, so a row is
// 78 columns wide either way.
void Rele_Row(RTable& t, const T_ComDevice_Config& doc, qint32 n, bool parts) {
    const qint32 type = doc.Get_Rele_Type_All(n);
    const QString time =
        Rele_Has_Time(type) ? Num(doc.Get_Rele_Delay_All(n)) + u" сек." : QString();
    Row(t, {Plain(11, Rele_Label(doc, n)), Bold(21, Name_Part(doc.Get_Rele_Type_All_Text(n))),
            Bold(parts ? 10 : 46, time)});
    // t.back() is the row that Row just appended, so the partition cell ends up at its right end.
    if (parts)
        t.back().push_back(Bold(36, T_ComDevice_Config::Parts_To_Str(doc.Get_Rele_Parts_All(n))));
}

} // namespace

// Keeps the text before the first '|', or the whole text if there is none: "abc|def" gives "abc".
QString Name_Part(const QString& text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

// An empty identifier is replaced by twelve zeros before formatting, so the header always has
// something to format.
QString Ident_Text(const QString& ident) {
    QString s = ident.isEmpty() ? QString(12, u'0') : ident;
    Analyz::Format_By_CharSet(s, Analyz::CharSet_Hex, u'-', true, -12, 4, u'0');
    return s;
}

// Extra_Lines is set before the model check, so a model without PK4 still yields a section with
// one extra line and no text. The identifier appears twice in the title.
TSection Section_Header(const T_ComDevice_Config& doc) {
    TSection s;
    s.Extra_Lines = 1;
    if (!Model_Has(ParamId::PK4)) return s;
    const QString id = Ident_Text(doc.Get_PK4_Ident());
    s.Texts.push_back(
        {0, 0, u"Конфигурация устройства:(\"" + id + u")(\"" + doc.Get_Name() + u"\"/" + id + u')',
         fsBold | fsUnderline});
    return s;
}

TSection Section_FileKey(const T_ComDevice_Config& doc) {
    TSection s;
    s.Extra_Lines = 1;
    s.Texts.push_back({1, 0, QStringLiteral("Ключ шифрования файла :"), 0});
    s.Texts.push_back({1, 23, Quoted(doc.Get_File_Key()), fsBold});
    return s;
}

TSection Section_Device(const T_ComDevice_Config& doc) {
    TSection s;
    const quint8 device = Get_Current_Device();
    // The device index is checked against CatalogueSize; an index outside it leaves the title
    // without a device name.
    const QString caption =
        device < CatalogueSize ? Device_Images[device].Menu_Name.toString() : QString();
    Title(s.Table, 15, u"Тип устройства:" + caption);
    if (Model_Has(ParamId::Name))
        Pair(s.Table, 15, QStringLiteral("Псевдоним"), 23, Quoted(doc.Get_Name()));
    Pair(s.Table, 15, QStringLiteral("Пароль доступа"), 23, Quoted(doc.Get_Password()));
    return s;
}

TSection Section_Phones(const T_ComDevice_Config& doc) {
    TSection s;
    Header(s.Table, {{2, QStringLiteral("№")},
                     {17, QStringLiteral("Номер")},
                     {2, QStringLiteral("М")},
                     {18, QStringLiteral("Контроль баланса ")}});
    // Both SIM slots are always listed, whatever the SIM mode.
    for (int sim = 1; sim <= 2; ++sim)
        Row(s.Table, {Plain(2, Num(sim)), Bold(17, doc.Get_PhoneNumber(sim)),
                      Bold(2, Sim_Mode_Text(doc, sim)), Bold(18, Balance_Text(doc, sim))});
    return s;
}

TSection Section_Indication(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, 38, QStringLiteral("Сигнализация и индикация:"));
    Indication_Rows(s.Table, doc);
    return s;
}

TSection Section_Common(const T_ComDevice_Config& doc) {
    TSection s;
    RTable& t = s.Table;
    Title(t, 39, QStringLiteral("Общие параметры:"));
    Common_Sms_Rows(t, doc);
    // Models with one delay per partition keep no common one: that row would print 0.
    if (Has_Common_Exit())
        Pair(t, 21, QStringLiteral("Задержка на выход"), 18,
             Num(doc.Get_Shleif_ExitDelay()) + u" сек.");
    // The IP lock row needs both PK4 and LockNoIP.
    if (Model_Has(ParamId::PK4) && Model_Has(ParamId::LockNoIP))
        Pair(t, 21, QStringLiteral("Запрет взятия без IP"), 18, Enabled(doc.Get_Mode_LockNoIP()));
    if (Model_Has(ParamId::LogEnable))
        Pair(t, 21, QStringLiteral("Ведение LOG-файла"), 18, Enabled(doc.Get_Mode_LogEnable()));
    if (Model_Has(ParamId::UnlockMode))
        Pair(t, 21, QStringLiteral("Двойное снятие"), 18, Enabled(doc.Get_Mode_UnlockMode()));
    if (Model_Has(ParamId::MasterIP))
        Pair(t, 21, QStringLiteral("Ведущий канал"), 18,
             Master_Channel_Text(doc.Get_Mode_MasterIP()));
    return s;
}

// Up to eight pairs of columns; a model without partitions prints nothing here.
TSection Section_PartDelays(const T_ComDevice_Config& doc) {
    TSection s;
    const int parts = Get_Part_Count();
    if (parts <= 0) return s;
    // Partitions are numbered down each column, then across: with 16 partitions there are 8 pairs
    // and 2 rows, and column 3, row 2 holds partition (3-1)*2 + 2 = 6.
    const int pairs = std::min(parts, 8);
    const int rows = parts / pairs;
    Title(s.Table, Form_Width, QStringLiteral("Задержки на выход разделов (секунды)"));
    // The header row repeats a number and exit column for each pair.
    s.Table.emplace_back();
    for (int c = 1; c <= pairs; ++c) {
        s.Table.back().push_back(Bold(3, QStringLiteral("№")));
        s.Table.back().push_back(Bold(Exit_Width(c, pairs), QStringLiteral("Выход")));
    }
    for (int r = 1; r <= rows; ++r) {
        s.Table.emplace_back();
        for (int c = 1; c <= pairs; ++c) {
            const int part = (c - 1) * rows + r;
            s.Table.back().push_back(Bold(3, Num(part)));
            s.Table.back().push_back(Bold(Exit_Width(c, pairs), Num(doc.Get_Part_Delay(part))));
        }
    }
    return s;
}

TSection Section_AlarmRepeat(const T_ComDevice_Config& doc) {
    TSection s;
    // Unlike the header, this returns before setting Extra_Lines, so a model without AlarmRepeat
    // adds no line at all.
    if (!Model_Has(ParamId::AlarmRepeat)) return s;
    const qint32 repeats = doc.Get_Shleif_AlarmRepeat();
    s.Extra_Lines = 1;
    s.Texts.push_back({0, 0, QStringLiteral("Число повторов тревог:"), 0});
    // 0 repeats means every alarm is reported.
    s.Texts.push_back({0, 22, repeats == 0 ? QStringLiteral("Все тревоги") : Num(repeats), fsBold});
    return s;
}

TSection Section_Rele(const T_ComDevice_Config& doc) {
    TSection s;
    const bool parts = Model_Has(ParamId::Rele_Parts);
    Title(s.Table, Form_Width, QStringLiteral("Реле:"));
    if (parts)
        Header(s.Table, {{11, QStringLiteral("№")},
                         {21, QStringLiteral("Режим")},
                         {10, QStringLiteral("Время")},
                         {36, QStringLiteral("Разделы")}});
    else
        Header(s.Table, {{11, QStringLiteral("№")},
                         {21, QStringLiteral("Режим")},
                         {46, QStringLiteral("Время")}});
    // Get_Rele_Last can exceed Get_Rele_Count, and the extra numbers are the extender relays that
    // Rele_Label marks.
    for (qint32 n = 1; n <= Get_Rele_Last(); ++n)
        Rele_Row(s.Table, doc, n, parts);
    const auto on = [](bool v) { return v ? QStringLiteral("Вкл") : QStringLiteral("Выкл"); };
    s.Extra_Lines = 1;
    s.Texts = {{1, 0, QStringLiteral("Реле при нарушении КТС:"), 0},
               {1, 23, on(doc.Get_Rele_ActiveKTS()), fsBold},
               {1, 35, QStringLiteral("Реле при нарушении тампера:"), 0},
               {1, 62, on(doc.Get_Rele_ActiveTamper()), fsBold}};
    return s;
}

} // namespace PrintForm
