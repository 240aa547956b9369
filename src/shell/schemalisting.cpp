/*
 * Builds the text listing of the current model's parameter schema. It holds a title with the
 * model's menu and CRY names, a legend of marks and value kinds, code tables for the parameters
 * the model has, a column heading, one fixed-width line per schema row, and the rules outside the
 * schema. Lines collects these in that order, and Bytes joins them with CR LF and encodes them in
 * Windows-1251. The padding helpers copy printf widths, so the fields of Param_Line sit under the
 * heading that Add_Heading builds.
 */
#include "schemalisting.h"

#include "codec1251.h"
#include "devicecatalogue.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "rele.h"
#include "shleif.h"
#include "sms.h"

using namespace u_DevCommand_Base;

namespace SchemaListing {

namespace {

constexpr int Rule_Width = 110;

QString Rule(char16_t c) {
    return QString(Rule_Width, QChar(c));
}

void Add_Gap(QStringList& lines) {
    // Two rules around an empty line separate one section from the next.
    lines << Rule(u'-') << QString() << Rule(u'-');
}

void Add_Legend(QStringList& lines) {
    lines << Rule(u'-') << QStringLiteral("   ---  - параметра нет") << QStringLiteral("Индекс:")
          << QStringLiteral("   min==max    -   индекса нет")
          << QStringLiteral("   max<0       -   ключ _НЕ_ВЫВОДИТСЯ_ в ini-файл");
    // The spelling is the listing's own; support staff compare these files as they are.
    lines << Rule(u'-') << QStringLiteral("Типы параметров:")
          << QStringLiteral("   ---  - параметра нет") << QStringLiteral("   DIG  - числовой")
          << QStringLiteral("   DIG+ - список чиел, разделенных запятыми")
          << QStringLiteral("   STR  - строка, без прбелов")
          << QStringLiteral("   STR+ - строка с пробелами");
    Add_Gap(lines);
}

// printf's "%Ns" and "%Nd": right-aligned in N characters, never cut; "%-Ns" left-aligned.
QString Right(const QString& text, int width) {
    return text.rightJustified(width, u' ');
}
QString Right(qint32 number, int width) {
    return Right(QString::number(number), width);
}
QString Left(const QString& text, int width) {
    return text.leftJustified(width, u' ');
}

// One line per code offered to the model, in pick-list order: the code and the short name.
template <typename TGetRow, typename TGetText, typename TGetValue>
void Add_Codes(QStringList& lines, int count, TGetRow row, TGetText text, TGetValue value) {
    for (int n = 1; n <= count; ++n) {
        // The number n is a position in the pick list, and row maps it to a table row that text
        // and value then read. Only the text before the first "|" is written, so a row with text
        // "A|B" and value 5 gives the line "  5,\"A\"".
        const quint8 r = row(n);
        lines << Right(value(r), 3) + QStringLiteral(",\"") + text(r).section(u'|', 0, 0) +
                     QStringLiteral("\"");
    }
}

void Add_Code_Tables(QStringList& lines) {
    if (Model_Has(ParamId::Shleif_Mode)) {
        lines << QStringLiteral("Описание типов шлейфов:") << QStringLiteral("Код,Описание");
        Add_Codes(lines, Shleif::Get_Count(), Shleif::Get_Row_By_Number, Shleif::Get_Text,
                  Shleif::Get_Value);
        Add_Gap(lines);
    }
    if (Model_Has(ParamId::Rele)) {
        lines << QStringLiteral("Описание типов реле:") << QStringLiteral("Код,Описание");
        Add_Codes(lines, Rele::Get_Count(), Rele::Get_Row_By_Number, Rele::Get_Text,
                  Rele::Get_Value);
        Add_Gap(lines);
    }
    if (Model_Has(ParamId::GSM)) {
        // The GSM table has its heading only; no code rows follow it.
        lines << QStringLiteral("Описание типов GSM-телефонов:")
              << QStringLiteral("Код+ Режим   ,Описание");
        Add_Gap(lines);
    }
    if (Model_Has(ParamId::SMS)) {
        lines << QStringLiteral("Описание типов SMS-телефонов:") << QStringLiteral("Код,Описание");
        // The SMS table takes no closing gap, because the heading that follows starts with its own
        // rule.
        Add_Codes(lines, SMS::Get_Count(), SMS::Get_Row_By_Number, SMS::Get_Text, SMS::Get_Value);
    }
}

void Add_Heading(QStringList& lines) {
    lines << Rule(u'=')
          << QStringLiteral("КЛ|  индекс |        параметр 1     |       параметр 2      | Текст");
    const QString columns[] = {
        QStringLiteral("ЮЧ"),    QStringLiteral(" min"),  QStringLiteral(" max"),
        QStringLiteral("тип_1"), QStringLiteral("min"),   QStringLiteral("def"),
        QStringLiteral("max"),   QStringLiteral("тип_2"), QStringLiteral("min"),
        QStringLiteral("def"),   QStringLiteral("max")};
    // Each width matches the same field's width in Param_Line, so the "|" after each heading cell
    // lines up with the comma after each value.
    const int widths[] = {2, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5};
    QString line;
    for (std::size_t i = 0; i < std::size(widths); ++i)
        line += Right(columns[i], widths[i]) + u'|';
    lines << line + Left(QStringLiteral(" примечания"), 22) << Rule(u'-');
}

} // namespace

// The comment follows the last number without a comma.
QString Param_Line(const TParamImage& p) {
    const QChar comma(u',');
    // Every field is padded to its width but never cut, so a longer value pushes the rest of the
    // line right. ParamTypeName always gives five characters, filling its column exactly.
    return Right(p.Key.toString(), 2) + comma + Right(p.First_Index, 4) + comma +
           Right(p.Last_Index, 4) + comma + Right(ParamTypeName(p.Type1), 5) + comma +
           Right(p.Min1, 5) + comma + Right(p.Def1, 5) + comma + Right(p.Max1, 5) + comma +
           Right(ParamTypeName(p.Type2), 5) + comma + Right(p.Min2, 5) + comma + Right(p.Def2, 5) +
           comma + Right(p.Max2, 5) + Left(p.Comment.toString(), 22);
}

namespace {

void Add_Rows(QStringList& lines) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* p = Find_Param(id, DeviceCurrent);
        // Ids with no row for the model, and rows with an empty key, give no line.
        if (p != nullptr && !p->Key.isEmpty()) lines << Param_Line(*p);
    }
}

void Add_Rules(QStringList& lines) {
    lines << Rule(u'=') << QStringLiteral("Несистемные ограничения:")
          << QStringLiteral("1.Ключ шифрования конфигурации (\"ks.1\") должден быть задан всегда")
          << QStringLiteral("2.Если задан период опроса баланса (\"cb.1\", то должен быть задан "
                            "телефон для опроса(\"cb.2\")")
          << QStringLiteral("3.Величина задержки шлейфа (\"lm.2\") задается только для шлейфов с "
                            "режимом с задержкой (\"lm.1\"=1,16), для остальных - 0")
          << QStringLiteral("4.Для раздела со шлейфом режима \"управление\" (\"lm.1\"=15) "
                            "недопустимо задание ключей в который может входить раздел (\"us\")");
}

} // namespace

QString ParamTypeName(int kind) {
    switch (kind) {
    case ptNone:
        return QStringLiteral(" --- ");
    case ptDig:
        return QStringLiteral(" DIG ");
    case ptStr:
        return QStringLiteral(" STR ");
    case ptStrPlus:
        return QStringLiteral(" STR+");
    case ptDigPlus:
        return QStringLiteral(" DIG+");
    default:
        return QStringLiteral(" ??? ");
    }
}

QString File_Name(quint8 device) {
    // A device number past the catalogue gives an empty menu name and the file name ".txt". A menu
    // name of "A/B" gives "AB.txt", since "/" is the only character removed.
    const QStringView menuName =
        device < Device_Images.size() ? Device_Images[device].Menu_Name : QStringView();
    return menuName.toString().remove(u'/') + QStringLiteral(".txt");
}

QStringList Lines() {
    const TDeviceImage& model = Device_Images[Get_Current_Device()];
    QStringList lines;
    lines << QStringLiteral("Таблица ключей устройства:") + model.Menu_Name.toString() +
                 QStringLiteral("(CRY:=\"") + model.Cry_Name.toString() + QStringLiteral("\")");
    Add_Legend(lines);
    Add_Code_Tables(lines);
    Add_Heading(lines);
    Add_Rows(lines);
    Add_Rules(lines);
    return lines;
}

QByteArray Bytes() {
    // The last line also gets its CR LF, so the file ends with a line end.
    const QString text = Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return Codec1251::Encode(text).value_or(QByteArray());
}

} // namespace SchemaListing
