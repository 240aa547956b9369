/*
 * Prints device configurations onto a recording canvas and checks the printed form. Whole forms go
 * through Print_Configuration: Sections finds each section's marker text in the printed lines and
 * compares their order with the models each marker lists, Rows_Not_Kept flags rows of parameters
 * the current model lacks, and Overlaps flags texts drawn into another line. These whole-form
 * checks run over every selectable model, with defaults and with every value set, on a 7016 px
 * sheet and on a 3000 px page that splits the lists. The remaining tests build single sections or
 * table chunks and compare their dumps, or check chunk limits and page bounds. Model_Has and
 * Get_Part_Count take no document, so they answer for the model of the document built last.
 */
#include "devicescope.h"
#include "printconfig.h"
#include "printengine.h"
#include "printfixture.h"
#include "printsections.h"
#include "recordcanvas.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace PrintFixture;
using namespace PrintForm;
using namespace Qt::StringLiterals;

namespace {

// Where each section shows itself in the printed text.
struct TMarker {
    // Names the section in the list that Sections returns.
    const char* Code;
    // Searched for as a substring of each printed line.
    QString Text;
    // Model numbers whose full configuration prints this section; numbers outside All_Models
    // appear in no marker.
    TDeviceSet Models;
};

const TDeviceSet All_Models = DS("2-3,5-10,12-19,21-23,25-27,29-31");

// The sections, in print order, and the models that have them.
const std::vector<TMarker>& Markers() {
    // The order matters: sectionsByModel compares Sections' output, listed as the markers appear
    // on the sheet, with this list filtered by model.
    static const std::vector<TMarker> markers = {
        {"header", u"Конфигурация устройства:("_s, DS("2-3,5-10,12-19,21-23,25-27")},
        {"filekey", u"Ключ шифрования файла :"_s, All_Models},
        {"device", u"Тип устройства:"_s, All_Models},
        {"phones", u"Контроль баланса "_s, DS("2-3,5-10,13-19,21-23,25-27")},
        {"indication", u"Сигнализация и индикация:"_s, All_Models},
        {"common", u"Общие параметры:"_s, All_Models},
        // Model 2 has the exit delay but no partitions: no table.
        {"delays", u"Задержки на выход разделов (секунды)"_s, DS("3,5-10,12-19,21-23,30-31")},
        // The schema gives model 29 no loops.
        {"loops", u"Шлейфы:"_s, DS("2-3,5-10,12-19,21-23,25-27,30-31")},
        {"repeats", u"Число повторов тревог:"_s, DS("2-3,5-10,12-19,21-23,29-31")},
        {"relays", u"Реле:"_s, DS("2-3,5-10,12-19,29-31")},
        {"smsk", u"Передача SMS-сообщений по ключам:"_s, DS("2-3,5-10,13-19,21-23,25-27")},
        {"sms", u"Передача SMS-сообщений:"_s, DS("2-3,5-10,13-19,21-23,25-27")},
        {"events", u"Коды типов сообщений:"_s, DS("5-10,13-19")},
        {"calls", u"Передача сообщений по дозвону:"_s, DS("2-3,5-10,13-18,21-23,25-27")},
        {"ip", u"Параметры IP/UDP-связи:"_s, DS("2-3,5-10,12-19,21-23,25-27")},
        {"sessions", u"Параметры сеансов связи:"_s, DS("2-3,5-10,12-19,21-23,25-27")},
        {"gprs", u"Параметры GPRS-подключения:"_s, DS("2-3,5-10,13-19,21-23,25-27")},
        {"lan", u"Параметры подключения к локальной сети:"_s, DS("5-10,12,14-19")},
        {"ethernet", u"Параметры Ethernet-подключения"_s, DS("5-10,12,14-19")},
        {"wifi", u"Параметры Wi-Fi-подключения"_s, DS("16,18")},
        {"expanders", u"Расширители:"_s, DS("8-10,17-19")},
        {"update", u"Параметры обновления ПО:"_s, DS("5-10,12-19,21-23,25-27")},
        {"keys", u"Ключи:"_s, All_Models},
        {"footer", u"Дата печати:"_s, All_Models},
    };
    return markers;
}

// One print's results: each page's text lines, the raw call log, and two pixel measures used by
// the page-bound and overlap checks.
struct TPrinted {
    std::vector<QStringList> Pages;
    std::vector<T_RecordCanvas::TCall> Calls;
    int Bottom = 0; // device y of the usable area's bottom
    int Line = 0;   // device height of one printed line
};

// Sets up with zero origin and no preview area, so the page size comes from the metrics; with the
// defaults Line is Device_Y(42) − Device_Y(0) = 202 − 102 = 100 px.
TPrinted Print(const T_ComDevice_Config& doc, T_RecordCanvas::TMetrics metrics = {}) {
    T_RecordCanvas canvas(metrics);
    T_PrintPage page;
    page.Print_Setup(0, 0, 0, 0, false, canvas);
    Print_Configuration(page, doc);
    return {canvas.Text_Pages(), canvas.Calls(), page.Device_Y(page.Usable_Height()),
            page.Device_Y(page.Line_Height()) - page.Device_Y(0)};
}

// Joins all pages' lines and drops the page boundaries.
QStringList Lines(const TPrinted& printed) {
    QStringList lines;
    for (const QStringList& page : printed.Pages)
        lines += page;
    return lines;
}

// The sections found in the printed lines, in the order they appear.
QStringList Sections(const QStringList& lines) {
    QStringList found;
    for (const QString& line : lines) {
        // The markers found on this line together with their column, so two sections that start on
        // one line are listed left to right.
        std::vector<std::pair<qsizetype, QString>> here;
        for (const TMarker& m : Markers()) {
            const qsizetype at = line.indexOf(m.Text);
            // A marker counts only once; later lines that hold the same text add nothing.
            if (at >= 0 && !found.contains(QLatin1StringView(m.Code)))
                here.emplace_back(at, QString::fromLatin1(m.Code));
        }
        std::sort(here.begin(), here.end());
        for (const auto& h : here)
            found << h.second;
    }
    return found;
}

// Lines holding the text, in order.
QStringList Matching(const QStringList& lines, const QString& text) {
    QStringList out;
    for (const QString& line : lines)
        if (line.contains(text)) out << line;
    return out;
}

// Reads how many entries a chunk took in; in gsmPanelLoops that is 4 loops.
int Used(const TChunk& chunk) {
    return chunk.Used;
}

// A printed row that shows a parameter: the text that marks it (a cell or a line, or the
// start of a title that goes on with a value) and what the model must have for it to print.
struct TParamRow {
    // Compared with each text call: for equality, or as a prefix when Title is set.
    QString Text;
    // The parameter the current model must have for the row to print.
    ParamId::TParamId Param;
    bool Title = false;      // the text starts the printed one
    bool Partitions = false; // and partitions to choose from
};

// Every entry is checked against every text call, so each label here may print only where its
// parameter is kept. Exit_Delay appears twice: once for the common exit-delay row, and once for
// the per-partition table, which also needs partitions.
const std::vector<TParamRow>& Param_Rows() {
    namespace P = ParamId;
    static const std::vector<TParamRow> rows = {
        {u"Ключ шифрования файла :"_s, P::File_Key},
        {u"Пароль доступа"_s, P::Password},
        {u"Контроль баланса "_s, P::Balance},
        {u"Время работы выносн инд."_s, P::ExtIndic},
        {u"Работа инд.после постановки"_s, P::ExtIndicOff},
        {u"Раздел выносного индикатора"_s, P::Indic_Zone},
        {u"Уровень встроенного зуммера"_s, P::IntZummer},
        {u"Сообщение \"ВХОД\""_s, P::EnterEnable},
        {u"\"Дежурный режим\""_s, P::DutyDelay},
        {u"Тип сигнала \"на резерве\""_s, P::PowerOffMode},
        {u"Акселерометр (уровень)"_s, P::Accel},
        {u"Режим работы индикации"_s, P::Indic_Mode},
        {u"Время работы сирены"_s, P::Sirena},
        {.Text = u"Привязка сирены к разделам"_s, .Param = P::Sirena_Parts, .Partitions = true},
        {u"Кодировка SMS"_s, P::SMS_Cyrillic},
        {u"Режим передачи SMS"_s, P::SMS_ModeDouble},
        {u"Управление по SMS"_s, P::SMS_Control},
        {u"Задержка на выход"_s, P::Exit_Delay},
        {u"Запрет взятия без IP"_s, P::LockNoIP},
        {u"Ведение LOG-файла"_s, P::LogEnable},
        {u"Двойное снятие"_s, P::UnlockMode},
        {u"Ведущий канал"_s, P::MasterIP},
        {.Text = u"Задержки на выход разделов (секунды)"_s,
         .Param = P::Exit_Delay,
         .Partitions = true},
        {u"Число повторов тревог:"_s, P::AlarmRepeat},
        {u"Реле:"_s, P::Rele},
        {u"Реле при нарушении КТС:"_s, P::Rele_ActiveKTS},
        {u"Реле при нарушении тампера:"_s, P::Rele_ActiveTamper},
        {u"Передача SMS-сообщений по ключам:"_s, P::SMSK},
        {u"Передача SMS-сообщений:"_s, P::SMS},
        {u"Коды типов сообщений:"_s, P::SMS_Events},
        {u"Передача сообщений по дозвону:"_s, P::GSM},
        {u"Способ передачи тревожных сообщ.:"_s, P::GSM_DataMode},
        {u"Протокол для соединения по CSD  :"_s, P::GSM_Protocol},
        {u"Параметры IP/UDP-связи:"_s, P::PK4},
        {u"Ключ шифрации "_s, P::PK4_Key},
        {u"Период сообщ. \"деж.реж.\"тип 1"_s, P::PK4_Duty},
        {u"Время ожидания ответа"_s, P::PK4_Wait},
        {u"Параметры GPRS-подключения:"_s, P::GPRS},
        {u"APN-сервер"_s, P::GPRS_APN},
        {u"Логин"_s, P::GPRS_Login},
        {.Text = u"Параметры подключения к локальной сети:"_s, .Param = P::LAN, .Title = true},
        {.Text = u"Параметры Ethernet-подключения к локальной сети:"_s,
         .Param = P::LAN_Eth_MAC,
         .Title = true},
        {u"IP-адрес"_s, P::LAN_Address},
        {.Text = u"Параметры Wi-Fi-подключения к локальной сети:"_s,
         .Param = P::WiFi,
         .Title = true},
        {u"Имя сети"_s, P::WiFi_Name},
        {u"Пароль сети"_s, P::WiFi_Pass},
        {u"Расширители:"_s, P::EXT_Type},
        {u"Проверка обновления"_s, P::UpdateSW_Auto},
        {u"Домен обновления ПО"_s, P::UpdateSW_Site},
        {u"Ключи:"_s, P::Keys},
    };
    return rows;
}

// A row is allowed when the model has its parameter and, for rows marked Partitions, at least one
// partition; model 2 keeps Exit_Delay but has no partitions, so its partition-delay table is not
// allowed.
bool Kept(const TParamRow& row) {
    return Model_Has(row.Param) && (!row.Partitions || Get_Part_Count() > 0);
}

// The rows printed for a parameter the current model does not keep.
QStringList Rows_Not_Kept(const TPrinted& printed) {
    QStringList faults;
    for (const T_RecordCanvas::TCall& call : printed.Calls) {
        // Only text calls carry labels; lines, rects and page calls are skipped.
        if (call.Kind != T_RecordCanvas::TKind::Text) continue;
        for (const TParamRow& row : Param_Rows()) {
            // Title rows carry their value after the label in the same text, so they match by
            // prefix; any other row must equal its label exactly.
            const bool marks = row.Title ? call.Text.startsWith(row.Text) : call.Text == row.Text;
            if (marks && !Kept(row)) faults << call.Text;
        }
    }
    return faults;
}

// A printed line as the sheet shows it: its left and right ends, and its bottom edge with
// the line above it.
struct TLineBox {
    // Device pixels; Bottom is the text call's Y1.
    int Left = 0, Right = 0, Bottom = 0;
    QString Text;
};

// The canvas font is fixed-pitch, so a text's width is its length times charWidth: a left-aligned
// text starts at X1, a right-aligned one ends there, so 4 characters at 55 px right-aligned at
// 2400 span 2180 to 2400.
TLineBox Box_Of(const T_RecordCanvas::TCall& call, int charWidth) {
    const int width = static_cast<int>(call.Text.size()) * charWidth;
    const int left = call.Left ? call.X1 : call.X1 - width;
    return {left, left + width, call.Y1, call.Text};
}

// Pairs of texts on one page that stand on different lines, less than a line apart, over
// the same stretch of the sheet: one is drawn into the other's line.
QStringList Overlaps(const TPrinted& printed, int charWidth) {
    QStringList faults;
    std::vector<TLineBox> page;
    // Compares each pair of boxes gathered since the last page call, then empties the list for the
    // next page.
    const auto check = [&] {
        for (std::size_t i = 0; i < page.size(); ++i)
            for (std::size_t j = i + 1; j < page.size(); ++j) {
                const TLineBox& a = page[i];
                const TLineBox& b = page[j];
                // Equal bottoms are cells of one row and may sit side by side; bottoms a full line
                // or more apart cannot reach into each other, so only pairs closer than Line, 100
                // px with the default metrics, go on to the width check.
                if (a.Bottom == b.Bottom || std::abs(a.Bottom - b.Bottom) >= printed.Line) continue;
                // Strict comparisons, so boxes that only touch at an edge do not count.
                if (a.Left < b.Right && b.Left < a.Right) faults << a.Text + u" / " + b.Text;
            }
        page.clear();
    };
    for (const T_RecordCanvas::TCall& call : printed.Calls) {
        // A page call closes the previous page, so texts are compared only within one page.
        if (call.Kind == T_RecordCanvas::TKind::Page) check();
        // Empty texts have no width and are skipped.
        if (call.Kind == T_RecordCanvas::TKind::Text && !call.Text.isEmpty())
            page.push_back(Box_Of(call, charWidth));
    }
    // The last page has no page call after it, so it is checked here.
    check();
    return faults;
}

// Every model, on its defaults and with every value its own, on a sheet and on a short
// page that breaks the lists.
void Form_Data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("height");
    // Each selectable model gives four rows: defaults or filled values, each on a 7016 px sheet
    // and on a 3000 px page.
    for (int m = 1; m <= DeviceLastRow; ++m) {
        if (!Is_Selectable_Device(m)) continue;
        for (const bool full : {false, true})
            for (const int height : {7016, 3000})
                QTest::addRow("model %d, %s, %d px", m, full ? "filled" : "defaults", height)
                    << m << full << height;
    }
}

// The form of the current test row.
TPrinted Print_Form(T_RecordCanvas::TMetrics& metrics) {
    // QFETCH works in this helper because it is called from the test function of the current data
    // row.
    QFETCH(int, model);
    QFETCH(bool, full);
    QFETCH(int, height);
    const quint8 device = static_cast<quint8>(model);
    auto doc = full ? Full_Config(device) : Document(device);
    // Only the height changes; metrics comes back by reference, so the caller reads Char_Width
    // from the same metrics the form was printed with.
    metrics.Page.setHeight(height);
    return Print(*doc, metrics);
}

} // namespace

class TstPrintSections final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // Every model prints the sections it has, in the form's order.
    void sectionsByModel_data() {
        // One row per selectable model, printed with every value set so each section the model has
        // shows up.
        QTest::addColumn<int>("model");
        for (int m = 1; m <= DeviceLastRow; ++m)
            if (Is_Selectable_Device(m)) QTest::addRow("model %d", m) << m;
    }
    void sectionsByModel() {
        QFETCH(int, model);
        auto doc = Full_Config(static_cast<quint8>(model));
        QStringList expected;
        for (const TMarker& m : Markers())
            if (m.Models.Contains(model)) expected << QString::fromLatin1(m.Code);
        // A missing, extra or reordered section makes the two lists differ.
        QCOMPARE(Sections(Lines(Print(*doc))), expected);
    }

    // Each printed row of a parameter is one the model keeps.
    void rowsOnlyOfKeptParameters_data() { Form_Data(); }
    void rowsOnlyOfKeptParameters() {
        T_RecordCanvas::TMetrics metrics;
        // metrics starts at its defaults; Print_Form changes only its page height.
        const QStringList notKept = Rows_Not_Kept(Print_Form(metrics));
        QVERIFY2(notKept.isEmpty(), qPrintable(notKept.join(u"; ")));
    }

    // No printed line runs into another.
    void linesNeverOverlap_data() { Form_Data(); }
    void linesNeverOverlap() {
        T_RecordCanvas::TMetrics metrics;
        // Char_Width of the very metrics the form was printed with sizes each text's box.
        const QStringList overlaps = Overlaps(Print_Form(metrics), metrics.Char_Width);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u"; ")));
    }

    // A 4-loop GSM panel: board loops only, numbers without brackets.
    void gsmPanelLoops() {
        // Model 2: loops 2 to 4 get type 7 and loop 1 gets type 1 with a 90-second delay, so the
        // mode texts in the expected dump differ row by row.
        auto doc = Document(2);
        for (int n = 2; n <= 4; ++n)
            doc->Set_Shleif_Type(n, 7);
        doc->Set_Shleif_Type(1, 1);
        doc->Set_Shleif_Delay(1, 90);
        doc->Set_Shleif_Name(2, u"Склад"_s);
        // Starting at loop 1, the chunk opens with the "Шлейфы:" title row, which chunks starting
        // later lack; a limit of 1000 rows never stops it early.
        const TChunk c = Chunk_Shleifs(*doc, 1, doc->Get_Shleif_Count_All(), 1000, true);
        QCOMPARE(Used(c), 4);
        QCOMPARE(Dump_Table(c.Table),
                 (QStringList{u"Шлейфы:{78,b}"_s, u"№{11,b} | Режим{55,b} | Псевдоним{12,b}"_s,
                              u"1{11} | охранный с задержкой (вход/выход)(90сек.){55,b} | {12,b}"_s,
                              u"2{11} | не используется{55,b} | Склад{12,b}"_s,
                              u"3{11} | не используется{55,b} | {12,b}"_s,
                              u"4{11} | не используется{55,b} | {12,b}"_s}));
    }

    void gsmPanelHead() {
        auto doc = Document(2);
        doc->Set_PK4_Ident(u"1a2b3c4d5e6f"_s);
        doc->Set_Name(u"Склад"_s);
        doc->Set_SIM_Mode(2);
        doc->Set_SIM_Master(2);
        doc->Set_SIM_Delay(30);
        doc->Set_PhoneNumber(1, u"+79001112233"_s);
        doc->Set_BalancePhone(1, u"*100#"_s);
        doc->Set_BalanceDelay(1, 12);
        doc->Set_BalanceVal(1, 50);
        // The lowercase identifier is split into groups of four with dashes and keeps its case.
        QCOMPARE(Dump_Section(Section_Header(*doc)),
                 QStringList{u"@0:0 Конфигурация устройства:(\"1a2b-3c4d-5e6f)(\"Склад\"/"
                             "1a2b-3c4d-5e6f){bu}"_s});
        QCOMPARE(Dump_Section(Section_Device(*doc)),
                 (QStringList{u"Тип устройства:Вельмо-5860  (ТАВИР Вельмо 4GSM){15,b}"_s,
                              u"Псевдоним{15} | \"Склад\"{23,b}"_s,
                              u"Пароль доступа{15} | \"\"{23,b}"_s}));
        // Phone 1's balance cell combines the request, the 12-hour period and the 50-unit
        // threshold set above; phone 2 has no request and reads "Нет контроля" with a threshold of
        // 10.
        QCOMPARE(Dump_Section(Section_Phones(*doc)),
                 (QStringList{u"№{2,b} | Номер{17,b} | М{2,b} | Контроль баланса {18,b}"_s,
                              u"1{2} | +79001112233{17,b} | 30{2,b} | *100#(12 ч)/50ед{18,b}"_s,
                              u"2{2} | {17,b} | M{2,b} | Нет контроля/10ед{18,b}"_s}));
        QCOMPARE(Dump_Section(Section_FileKey(*doc)),
                 (QStringList{u"@1:0 Ключ шифрования файла :"_s, u"@1:23 \"\"{b}"_s}));
    }

    // The 128-loop model with expanders: expander loops carry their slot and input.
    void expanderLoops() {
        // Largest_Model has 128 loops, some of them bound to expanders.
        auto doc = Full_Config(Largest_Model);
        QCOMPARE(doc->Get_Shleif_Count_All(), 128);
        // Starting at loop 3 there is no title row, only the header and loops 3 to 6.
        const TChunk c = Chunk_Shleifs(*doc, 3, 4, 1000, true);
        QCOMPARE(
            Dump_Table(c.Table),
            (QStringList{u"№{11,b} | Режим{47,b} | Раздел{8,b} | Псевдоним{12,b}"_s,
                         u"3{11} | охранный{47,b} | 4{8,b} | Шл003{12,b}"_s,
                         u"4{11} | охранный, с контролем взлома{47,b} | 5{8,b} | Шл004{12,b}"_s,
                         u"5(1-1){11} | охранный, с зад.на выход (ПРОХОДНОЙ){47,b} | 6{8,b} | "
                         "Шл005{12,b}"_s,
                         u"6(1-2){11} | охр,с зад.на вых.(ПРОХОДНОЙ),с контр.взлома{47,b} | "
                         "7{8,b} | Шл006{12,b}"_s}));
        // A patrol loop shows no partition; a loop left without its expander shows "---".
        QCOMPARE(Dump_Row(Chunk_Shleifs(*doc, 8, 1, 1000, true).Table.back()),
                 u"8(1-4){11} | ПАТРУЛЬ{47,b} | {8,b} | Шл008{12,b}"_s);
        // Rows list the bound loops first; rows beyond them show loops bound to nothing.
        doc->Entries(ParamId::Shleif_Extender).at(0) = T_ComDevice();
        // With the first binding entry cleared, the fifth position shows loop 6, which is still
        // bound.
        QCOMPARE(Chunk_Shleifs(*doc, 5, 1, 1000, true).Table.back().front().Text, u"6(1-2)"_s);
        // With every binding cleared, the fifth position shows loop 5 with "---" in place of slot
        // and input.
        for (T_ComDevice& e : doc->Entries(ParamId::Shleif_Extender))
            e = T_ComDevice();
        QCOMPARE(Chunk_Shleifs(*doc, 5, 1, 1000, true).Table.back().front().Text, u"5(---)"_s);
    }

    void relaysWithExpanderOutputs() {
        auto doc = Full_Config(Largest_Model);
        doc->Set_Rele_Type_All(1, 10); // "ЗАМОК" keeps no time
        doc->Set_Rele_ActiveTamper(true);
        const QStringList dump = Dump_Section(Section_Rele(*doc));
        // Title and header, 17 relay rows, then four placed texts for the KTS and tamper settings.
        QCOMPARE(dump.size(), 2 + 17 + 4);
        QCOMPARE(dump.at(1), u"№{11,b} | Режим{21,b} | Время{10,b} | Разделы{36,b}"_s);
        QCOMPARE(dump.at(2), u"1{11} | ЗАМОК{21,b} | {10,b} | 1{36,b}"_s);
        QCOMPARE(dump.at(3), u"2(9-1){11} | управление SMS{21,b} | {10,b} | {36,b}"_s);
        // The tamper setting, switched on above, prints "Вкл"; the KTS one prints "Выкл".
        QCOMPARE(dump.mid(19),
                 (QStringList{u"@1:0 Реле при нарушении КТС:"_s, u"@1:23 Выкл{b}"_s,
                              u"@1:35 Реле при нарушении тампера:"_s, u"@1:62 Вкл{b}"_s}));
    }

    // 16 partitions: eight pairs over two rows; all cells bold.
    void partitionDelays() {
        auto doc = Full_Config(Largest_Model);
        const QStringList dump = Dump_Section(Section_PartDelays(*doc));
        // Title, header and two rows of eight partitions each.
        QCOMPARE(dump.size(), 4);
        // The outer pairs' delay cells are 6 wide, the six inner ones 7.
        QCOMPARE(dump.at(1), u"№{3,b} | Выход{6,b} | " +
                                 QStringList(6, u"№{3,b} | Выход{7,b}"_s).join(u" | ") +
                                 u" | №{3,b} | Выход{6,b}");
        // Partitions run down the columns: the first row holds 1, 3, 5 and so on, the second 2, 4
        // … 16; the delays here are 30 plus the partition number.
        QVERIFY(dump.at(2).startsWith(u"1{3,b} | 31{6,b} | 3{3,b} | 33{7,b}"));
        QVERIFY(dump.at(3).endsWith(u"16{3,b} | 46{6,b}"));
        // Four partitions: one row.
        auto small = Full_Config(14);
        // Model 14 has four partitions: title, header and one row.
        QCOMPARE(Dump_Section(Section_PartDelays(*small)).size(), 3);
    }

    // Model 2 has an exit delay but no partitions: nothing is printed, nothing divided.
    void noPartitionsNoDelayTable() {
        auto doc = Document(2);
        QVERIFY(Model_Has(ParamId::Exit_Delay));
        QCOMPARE(Get_Part_Count(), 0);
        // The section yields an empty table, and Print_PartDelays returns a zero size without
        // drawing, so a caller advances by nothing.
        QVERIFY(Section_PartDelays(*doc).Table.empty());
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        QCOMPARE(Print_PartDelays(page, *doc, 0, 100, true), TPrintSize());
        QVERIFY(canvas.Calls().empty());
    }

    // The common exit delay is printed only where the model keeps one for all partitions.
    void commonExitDelay_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("printed");
        // Model 14 prints one common delay; models 18 and 31 keep delays per partition and print
        // no common row.
        QTest::newRow("one delay") << 14 << true;
        QTest::newRow("per partition") << 18 << false;
        QTest::newRow("18 kHz, per partition") << 31 << false;
    }
    void commonExitDelay() {
        QFETCH(int, model);
        auto doc = Document(static_cast<quint8>(model));
        doc->Set_Shleif_ExitDelay(45);
        const QStringList rows = Dump_Section(Section_Common(*doc));
        QFETCH(bool, printed);
        QCOMPARE(rows.contains(u"Задержка на выход{21} | 45 сек.{18,b}"_s), printed);
        // Counting the filtered rows rules out a second exit-delay row with another value.
        QCOMPARE(rows.filter(u"Задержка на выход"_s).size(), printed ? 1 : 0);
    }

    void indicationTexts() {
        auto doc = Document(14);
        doc->Set_Mode_PowerOffMode(0);
        doc->Set_Indic_ExtIndicOff(15);
        doc->Set_Indic_DutyDelay(0);
        doc->Set_Indic_Mode(1);
        const QStringList rows = Dump_Section(Section_Indication(*doc));
        // Each value set above maps to a text; an ExtIndicOff of 15, for example, prints "выкл.15
        // с".
        QVERIFY(rows.contains(u"Тип сигнала \"на резерве\"{28} | низкий {10,b}"_s));
        QVERIFY(rows.contains(u"Работа инд.после постановки{28} | выкл.15 с{10,b}"_s));
        QVERIFY(rows.contains(u"\"Дежурный режим\"{28} | Нет контр.{10,b}"_s));
        QVERIFY(rows.contains(u"Режим работы индикации{28} | 30 сек.{10,b}"_s));
        doc->Set_Indic_Mode(7);
        QVERIFY(Dump_Section(Section_Indication(*doc))
                    .contains(u"Режим работы индикации{28} | ???{10,b}"_s));
    }

    // Models 25 to 27 allow only off and on for SMS control.
    void smsControl_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Model 14 has three settings and model 25 two, so the same value 1 prints differently on
        // each.
        QTest::newRow("three-way, 1") << 14 << 1 << u"только пост./сн."_s;
        QTest::newRow("three-way, 2") << 14 << 2 << u"полное управление"_s;
        QTest::newRow("two-way, 0") << 25 << 0 << u"запрещено"_s;
        QTest::newRow("two-way, 1") << 25 << 1 << u"разрешено"_s;
    }
    void smsControl() {
        QFETCH(int, model);
        QFETCH(int, value);
        QFETCH(QString, text);
        auto doc = Document(static_cast<quint8>(model));
        // Passes if the setter reports success or the stored value already equals the wanted one.
        QVERIFY(doc->Set_SMS_Control(value) || doc->Get_SMS_Control() == value);
        QVERIFY(Dump_Section(Section_Common(*doc))
                    .contains(u"Управление по SMS{21} | " + text + u"{18,b}"));
    }

    // A phone with a number but nothing to send is listed by its row number alone.
    void smsPhones() {
        auto doc = Full_Config(14);
        doc->Set_SMS_Events(2, TSet256());
        const QStringList rows = Dump_Section(Section_SMS_Events(*doc));
        QCOMPARE(rows.at(2),
                 u"1{2} | +7900111001{17,b} | ПОЛЬЗОВАТЕЛЬСКИЙ:1-2{34,b} | 1-3{25,b}"_s);
        QCOMPARE(rows.at(3), u"2{2}"_s);
        // After the phone rows come the event-group lines, 1 to 13, placed as single texts.
        QCOMPARE(rows.at(11), u"@1:0 Коды типов сообщений:"_s);
        QCOMPARE(rows.at(12), u"@2:0 [01] ТРЕВОЖНЫЕ"_s);
        QCOMPARE(rows.last(), u"@13:0 [13] \"ДЕЖУРНЫЙ РЕЖИМ\""_s);
        QCOMPARE(Section_SMS_Events(*doc).Extra_Lines, 14);
        auto gsm = Full_Config(2);
        // Phone 3 of the key list gets no number and is printed as "3" alone.
        gsm->Set_SMSK_Phone(3, QString());
        const QStringList keys = Dump_Section(Section_SMSK(*gsm));
        QCOMPARE(keys.at(2), u"1{2} | +7900222001{17,b} | 1,11{14,b}"_s);
        QCOMPARE(keys.at(4), u"3{2}"_s);
        // SMS type 4 prints "ВСЕ" for phone 1.
        gsm->Set_SMS_Type(1, 4);
        QCOMPARE(Dump_Section(Section_SMS(*gsm)).at(2), u"1{2} | +7900111001{17,b} | ВСЕ{24,b}"_s);
    }

    void calls() {
        auto doc = Full_Config(14);
        // Data mode 2 shows both in phone 1's row and in the placed texts after the table.
        doc->Set_GSM_DataMode(2);
        const QStringList rows = Dump_Section(Section_GSM(*doc));
        QCOMPARE(rows.at(2),
                 u"1{2} | +7900333001{17,b} | ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС){59,b}"_s);
        QCOMPARE(rows.at(9), u"8{2}"_s); // "ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"
        // Rows from 11 on are the two placed label and value pairs.
        QCOMPARE(rows.mid(11), (QStringList{u"@1:0 Способ передачи тревожных сообщ.:"_s,
                                            u"@1:34 Только звонок без соединения (ГОЛОС){b}"_s,
                                            u"@2:0 Протокол для соединения по CSD  :"_s,
                                            u"@2:34 Автоопределение{b}"_s}));
    }

    void ipChannel() {
        auto doc = Full_Config(14);
        // Key 2, "ab", fills the last byte with the bytes before it zero; the empty key 3 prints
        // all zero bytes.
        doc->Set_PK4_Key(2, u"ab"_s);
        doc->Set_PK4_Key(3, QString());
        QCOMPARE(Dump_Section(Section_PK4(*doc)),
                 (QStringList{u"Параметры IP/UDP-связи:{38,b}"_s,
                              u"Идентификатор{14,b} | 1A2B-3C4D-5E6F{24,b}"_s,
                              u"Ключ шифрации {14,b} | 01-23-45-67-89-AB-CD-E1{24,b}"_s,
                              u"{14,b} | 00-00-00-00-00-00-00-ab{24,b}"_s,
                              u"{14,b} | 00-00-00-00-00-00-00-00{24,b}"_s,
                              u"{14,b} | 01-23-45-67-89-AB-CD-E4{24,b}"_s}));
        QCOMPARE(Dump_Section(Section_PK4_Sessions(*doc)).at(1),
                 u"Период сообщ. \"деж.реж.\"тип 1{30,b} | 20 сек.{9,b}"_s);
        // With no identifier, the header shows 0000-0000-0000 in both places.
        doc->Set_PK4_Ident(QString());
        QCOMPARE(
            Dump_Section(Section_Header(*doc)).front(),
            u"@0:0 Конфигурация устройства:(\"0000-0000-0000)(\"Склад\"/0000-0000-0000){bu}"_s);
    }

    void gprs_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("header");
        // The leading SIM gets "(ВЕДУЩАЯ)" in its header cell; with GPRS off each value gets the
        // "[ВЫКЛЮЧЕНО]" prefix.
        QTest::newRow("on, SIM 1 leads")
            << true << 1 << QString()
            << u"Параметр{12,b} | SIM-карта №1:(ВЕДУЩАЯ){33,b} | SIM-карта №2:{33,b}"_s;
        QTest::newRow("off, SIM 2 leads")
            << false << 2 << u"[ВЫКЛЮЧЕНО]"_s
            << u"Параметр{12,b} | SIM-карта №1:{33,b} | SIM-карта №2:(ВЕДУЩАЯ){33,b}"_s;
    }
    void gprs() {
        QFETCH(bool, on);
        QFETCH(int, master);
        QFETCH(QString, prefix);
        auto doc = Full_Config(14);
        doc->Set_GPRS_On(on);
        doc->Set_SIM_Master(master);
        const QStringList rows = Dump_Section(Section_GPRS(*doc));
        QTEST(rows.at(1), "header");
        QCOMPARE(rows.at(2), u"APN-сервер{12,b} | " + prefix + u"internet.sim1{33,b} | " + prefix +
                                 u"internet.sim2{33,b}");
        QCOMPARE(rows.at(7), u"Сервер 3{12,b} | " + prefix + u"192.168.001.003:20013{33,b} | " +
                                 prefix + u"192.168.002.003:20023{33,b}");
    }

    // Wi-Fi mode: Ethernet is off, the servers say "[Wi-Fi]", the network name and password
    // print as stored.
    void lanInWifiMode() {
        auto doc = Full_Config(16);
        doc->Set_LAN_Mode(2);
        // Only the first three rows: title, header and server 1.
        QCOMPARE(Dump_Section(Section_LAN(*doc)).mid(0, 3),
                 (QStringList{u"Параметры подключения к локальной сети:[Wi-Fi]{78,b}"_s,
                              u"Параметр{12,b} | Значение{66,b}"_s,
                              u"Сервер 1{12} | [Wi-Fi]010.000.000.001:30001{66,b}"_s}));
        QCOMPARE(Dump_Section(Section_Ethernet(*doc)).mid(2, 1),
                 QStringList{u"IP-адрес{12} | [ВЫКЛЮЧЕНО]192.168.001.100{66,b}"_s});
        QCOMPARE(Dump_Section(Section_WiFi(*doc)),
                 (QStringList{
                     u"Параметры Wi-Fi-подключения к локальной сети:[MAC:0000-0000-0000]{78,b}"_s,
                     u"Параметр{12,b} | Значение{66,b}"_s, u"Имя сети{12} | Сеть,офис{66,b}"_s,
                     u"Пароль сети{12} | pa,ss.word{66,b}"_s}));
        // The Ethernet title keeps its MAC part even with Ethernet off.
        QVERIFY(Dump_Section(Section_Ethernet(*doc))
                    .front()
                    .startsWith(u"Параметры Ethernet-подключения к локальной сети:[МАС:"));
    }

    // 31 slots: 15 paired rows, then slot 31 alone.
    void expanders() {
        auto doc = Full_Config(Largest_Model);
        const QStringList rows = Dump_Section(Section_Extenders(*doc));
        // Title, header and 16 rows: slot n shares a row with slot n + 15, so 1 pairs with 16 and
        // 9 with 24.
        QCOMPARE(rows.size(), 2 + 16);
        QCOMPARE(rows.at(2), u"1{3,b} | Вельмо-9359 (ver.12){27} | -{3} | 5{3} | 16{3} | "
                             "16{3,b} | Вельмо-8446 (RFID){27} | 1{3} | -{3} | -{3}"_s);
        QCOMPARE(rows.at(10), u"9{3,b} | Вельмо-9658{27} | -{3} | 2{3} | 16{3} | "
                              "24{3,b} | ТЛЗ Вельмо-4598{27} | 9{3} | -{3} | -{3}"_s);
        QCOMPARE(rows.last(), u"31{3,b} | ТЛЗ Вельмо-4598{27} | 16{3} | -{3} | -{3}"_s);
        // A slot without an expander: its cells stay in place.
        auto empty = Document(Largest_Model);
        QCOMPARE(Dump_Section(Section_Extenders(*empty)).at(2),
                 u"1{3,b} | не подключен{27} | -{3} | -{3} | -{3} | 16{3,b} | не подключен{27} | "
                 "-{3} | -{3} | -{3}"_s);
    }

    void update() {
        auto doc = Full_Config(14);
        // From row 2 on: the auto-check flag and the update domain.
        QCOMPARE(Dump_Section(Section_UpdateSW(*doc)).mid(2),
                 (QStringList{u"Проверка обновления{22} | [ВКЛЮЧЕНO]{56,b}"_s,
                              u"Домен обновления ПО{22} | update.example.ru{56,b}"_s}));
        // Turning auto-check off changes only the flag text.
        doc->Set_EXT_UpdateSW_Auto(false);
        QCOMPARE(Dump_Section(Section_UpdateSW(*doc)).at(2),
                 u"Проверка обновления{22} | [ВЫКЛЮЧЕНO]{56,b}"_s);
    }

    // Model 29: no identifier, no phones, no partitions, no LOG file.
    void khz18Panel() {
        auto doc = Full_Config(29);
        // The header prints no texts, yet its Extra_Lines is 1.
        QVERIFY(Section_Header(*doc).Texts.empty());
        QCOMPARE(Section_Header(*doc).Extra_Lines, 1);
        // Without partitions the loop and key headers lose their partition columns; the loop
        // header matches model 2's.
        QCOMPARE(Dump_Table(Chunk_Shleifs(*doc, 1, 1, 1000, true).Table).at(1),
                 u"№{11,b} | Режим{55,b} | Псевдоним{12,b}"_s);
        QCOMPARE(Dump_Table(Chunk_Keys(*doc, 1, 1, 1000, true).Table).at(1),
                 u"№{4,b} | Псевдоним{11,b} | Тип{22,b} | Код ключа{41,b}"_s);
        // Of the common parameters only double disarm prints.
        QCOMPARE(
            Dump_Section(Section_Common(*doc)),
            (QStringList{u"Общие параметры:{39,b}"_s, u"Двойное снятие{21} | ВКЛЮЧЕНО{18,b}"_s}));
        // The siren's partitions stay in the file, but there is no partition to print.
        QCOMPARE(Dump_Section(Section_Indication(*doc)).last(),
                 u"Время работы сирены{28} | 90 сек.{10,b}"_s);
    }

    // 250 empty keys: the first, one "..." row and the last.
    void emptyKeysCompress() {
        auto doc = Document(Largest_Model);
        const TChunk c = Chunk_Keys(*doc, 1, 250, 1000, true);
        // Used counts all 250 keys although only three key rows print.
        QCOMPARE(c.Used, 250);
        QCOMPARE(Dump_Table(c.Table),
                 (QStringList{u"Ключи:{78,b}"_s,
                              u"№{4,b} | Псевдоним{11,b} | Тип{22,b} | Код ключа{13,b} | "
                              "Разделы{28,b}"_s,
                              u"001{4} | {11,b} | Постановка/Снятие{22,b} | {13,b} | {28,b}"_s,
                              u"...{4} | ...{11,b} | ...{22,b} | ...{13,b} | ...{28,b}"_s,
                              u"250{4} | {11,b} | Постановка/Снятие{22,b} | {13,b} | {28,b}"_s}));
    }

    // Keys 1..10 differ, 11..250 are equal. A chunk border inside the run: the next chunk
    // starts with a row of its own.
    void keyRunsAcrossChunks_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("used");
        QTest::addColumn<QStringList>("next");
        // title, header, 10 keys, key 11, "..."; key 250 would be row 15.
        QTest::newRow("cut at the run's end") << 15 << 249 << QStringList{u"250"_s};
        // Cut at the "..." row: key 12 starts the next chunk.
        QTest::newRow("cut at the dots") << 14 << 11 << QStringList{u"012"_s, u"..."_s, u"250"_s};
    }
    void keyRunsAcrossChunks() {
        auto doc = Document(Largest_Model);
        // Keys 1 to 10 get distinct names; keys 11 to 250 keep their defaults and form one run.
        for (int k = 1; k <= 10; ++k)
            doc->Set_Key_Name(k, u"Кл" + Pad3(k));
        QFETCH(int, limit);
        // Not at the top of a page, the chunk stops before reaching limit rows, so its table has
        // limit − 1 rows.
        const TChunk first = Chunk_Keys(*doc, 1, 250, limit, false);
        QTEST(first.Used, "used");
        QCOMPARE(static_cast<int>(first.Table.size()), limit - 1);
        // Row 12 is key 11, the first of the equal run, after the title, the header and keys 1 to
        // 10 in rows 2 to 11.
        QCOMPARE(first.Table.at(12).front().Text, u"011"_s);
        // The next chunk starts after the used keys and, not starting at key 1, has no title, so
        // its rows are read from index 1, after the header.
        const TChunk next = Chunk_Keys(*doc, 1 + first.Used, 250 - first.Used, 1000, true);
        QStringList numbers;
        for (std::size_t r = 1; r < next.Table.size(); ++r)
            numbers << next.Table[r].front().Text;
        QTEST(numbers, "next");
    }

    // The loops of a chunk stop where the next row would reach the bottom; at the top of a
    // page a chunk takes a row however short the page.
    void chunkLimits() {
        auto doc = Full_Config(Largest_Model);
        // Limit 12 leaves 11 rows: title, header and 9 loops.
        QCOMPARE(Chunk_Shleifs(*doc, 1, 128, 12, false).Used, 9);
        // With limit 2 the title and header leave no room, and off the top of a page nothing is
        // taken.
        QCOMPARE(Chunk_Shleifs(*doc, 1, 128, 2, false).Used, 0);
        // At the top of a page one loop is taken even though it overruns the limit.
        QCOMPARE(Chunk_Shleifs(*doc, 1, 128, 2, true).Used, 1);
        // At the top even a limit of 0 takes one key.
        QCOMPARE(Chunk_Keys(*doc, 5, 246, 0, true).Used, 1);
    }

    // A page shorter than three lines: every loop and key still prints once, in order.
    void tinyPagesEnd() {
        auto doc = Full_Config(14);
        T_RecordCanvas::TMetrics metrics;
        // At 400 px the usable height is (400 − 2·102)·10/24 ≈ 82 units, under two 42-unit lines,
        // so the lists move on only through the top-of-page rule.
        metrics.Page = {4961, 400};
        const QStringList lines = Lines(Print(*doc, metrics));
        QStringList loops, keys;
        for (const QString& line : lines) {
            // The loop name is the row's last cell.
            if (line.contains(u"Шл0")) loops << line.section(u" | "_s, -1);
            // Key names sit in the second cell; the three prefixes cover Кл001 to Кл250.
            if (line.contains(u" | Кл0") || line.contains(u" | Кл1") || line.contains(u" | Кл2"))
                keys << line.section(u" | "_s, 1, 1);
        }
        // Model 14 has four loops.
        QCOMPARE(loops, (QStringList{u"Шл001"_s, u"Шл002"_s, u"Шл003"_s, u"Шл004"_s}));
        QCOMPARE(keys.size(), 250);
        QCOMPARE(keys.front(), u"Кл001"_s);
        QCOMPARE(keys.back(), u"Кл250"_s);
    }

    // Whatever the page height, no text lies below the printable area or above the sheet.
    // (A page must hold the tallest section, 25 lines of SMS phones and event groups.)
    void textsStayOnThePage_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("height");
        // Heights from 2800 to 6952 px in steps of 173, 25 rows per model.
        for (int model : {2, 18})
            for (int height = 2800; height <= 7100; height += 173)
                QTest::addRow("model %d, %d px", model, height) << model << height;
    }
    void textsStayOnThePage() {
        QFETCH(int, model);
        QFETCH(int, height);
        auto doc = Full_Config(static_cast<quint8>(model));
        T_RecordCanvas::TMetrics metrics;
        metrics.Page = {4961, height};
        const TPrinted printed = Print(*doc, metrics);
        for (const T_RecordCanvas::TCall& call : printed.Calls) {
            if (call.Kind != T_RecordCanvas::TKind::Text) continue;
            // Y1 is the text's bottom, so it may lie on Bottom but not below it.
            QVERIFY2(call.Y1 <= printed.Bottom, qPrintable(call.Text));
            // The text's top, Y1 less the text height, must not lie above the sheet.
            QVERIFY2(call.Y1 - metrics.Text_Height >= 0, qPrintable(call.Text));
        }
        // The footer prints exactly once, on the last page.
        QVERIFY(Matching(printed.Pages.back(), u"Дата печати:"_s).size() == 1);
    }
};

QTEST_GUILESS_MAIN(TstPrintSections)
#include "tst_printsections.moc"
