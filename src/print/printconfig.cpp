#include "printconfig.h"

#include "comdeviceconfig.h"
#include "paramschema.h"
#include "printsections.h"

#include <algorithm>

using namespace u_DevCommand_Base;

namespace PrintForm {

namespace {

using TPrinter = TPrintSize (*)(T_PrintPage&, const T_ComDevice_Config&, int, int, bool);
using TListPrinter = TPrintSize (*)(T_PrintPage&, const T_ComDevice_Config&, int, int, int, int,
                                    bool);

class TFormDriver final {
public:
    TFormDriver(T_PrintPage& page, const T_ComDevice_Config& doc)
        : m_page(page), m_doc(doc), m_half(Round(page.Line_Height() / 2.0)) {}

    void Run();

private:
    // Measures, moves to a new page when the block does not fit, draws; answers the height.
    int Place(TPrinter print);
    void Block(TPrinter print) { m_y += Place(print) + m_half; }
    // Two sections side by side, the second gapChars characters right of the first.
    void Side_By_Side(TPrinter left, TPrinter right, double gapChars);
    void Device_And_Phones();
    // A list in chunks, each page of it under its header; answers the last chunk's height.
    int List(TListPrinter print, int count);
    void Shleifs();
    // Below any y > 0 a block of a whole page's height never fits: a new page starts.
    int Next_Page(int y) { return m_page.Print_NewPageIfNeeded(y, m_page.Usable_Height()); }
    void Messages();

    T_PrintPage& m_page;
    const T_ComDevice_Config& m_doc;
    const int m_x = 0;
    int m_y = 0;
    const int m_half;
};

int TFormDriver::Place(TPrinter print) {
    const int height = print(m_page, m_doc, m_x, m_y, false).Height;
    m_y = m_page.Print_NewPageIfNeeded(m_y, height);
    print(m_page, m_doc, m_x, m_y, true);
    return height;
}

void TFormDriver::Side_By_Side(TPrinter left, TPrinter right, double gapChars) {
    const TPrintSize first = left(m_page, m_doc, m_x, m_y, false);
    const int rightX = m_x + first.Width + Round(gapChars * m_page.Char_Width());
    const int height = std::max(first.Height, right(m_page, m_doc, rightX, m_y, false).Height);
    m_y = m_page.Print_NewPageIfNeeded(m_y, height);
    left(m_page, m_doc, m_x, m_y, true);
    right(m_page, m_doc, rightX, m_y, true);
    m_y += height + m_half;
}

// The phones stand one line lower, right of the device table; the page check takes the
// device table alone.
void TFormDriver::Device_And_Phones() {
    const int height = Print_Device(m_page, m_doc, m_x, m_y, false).Height;
    m_y = m_page.Print_NewPageIfNeeded(m_y, height);
    Print_Device(m_page, m_doc, m_x, m_y, true);
    if (Model_Has(ParamId::PhoneNumber))
        Print_Phones(m_page, m_doc, Round(m_x + 39.5 * m_page.Char_Width()),
                     m_y + m_page.Line_Height(), true);
    m_y += height + m_page.Line_Height() + m_half;
}

// A chunk that stops short is drawn where it stands and the list goes on at the top of the
// next page. Where not even one row fits, the list starts on the next page; at the top of a
// page a chunk always takes a row, so the list always moves on.
int TFormDriver::List(TListPrinter print, int count) {
    int height = 0;
    for (int start = 1; start <= count;) {
        const TPrintSize chunk = print(m_page, m_doc, m_x, m_y, start, count - start + 1, false);
        if (chunk.Width <= 0) {
            if (m_y == 0) break;
            m_y = Next_Page(m_y);
            continue;
        }
        print(m_page, m_doc, m_x, m_y, start, count - start + 1, true);
        start += chunk.Width;
        height = chunk.Height;
        if (start <= count) {
            m_y = Next_Page(m_y + height);
            height = 0;
        }
    }
    return height;
}

// The alarm repeats are drawn into the line the loop table leaves below itself; a model
// without loops gets that line here, so the repeats stay clear of the tables above.
void TFormDriver::Shleifs() {
    const int count = m_doc.Get_Shleif_Count_All();
    m_y += count > 0 ? List(Print_Shleifs, count) : m_page.Line_Height();
}

void TFormDriver::Messages() {
    if (Model_Has(ParamId::SMS)) {
        if (!Model_Has(ParamId::SMS_Events)) {
            Side_By_Side(Print_SMSK, Print_SMS, 2);
        } else {
            Block(Print_SMSK);
            Block(Print_SMS_Events);
        }
    }
    if (Model_Has(ParamId::GSM)) Block(Print_GSM);
}

void TFormDriver::Run() {
    m_y += Place(Print_Header);
    Block(Print_FileKey);
    Device_And_Phones();
    Side_By_Side(Print_Indication, Print_Common, 1);
    if (Model_Has(ParamId::Exit_Delay)) Block(Print_PartDelays);
    Shleifs();
    Block(Print_AlarmRepeat);
    if (Model_Has(ParamId::Rele)) Block(Print_Rele);
    Messages();
    if (Model_Has(ParamId::PK4)) Side_By_Side(Print_PK4, Print_PK4_Sessions, 1);
    if (Model_Has(ParamId::GPRS)) Block(Print_GPRS);
    if (Model_Has(ParamId::LAN)) {
        Block(Print_LAN);
        Block(Print_Ethernet);
    }
    if (Model_Has(ParamId::WiFi)) Block(Print_WiFi);
    if (Model_Has(ParamId::EXT_Type)) Block(Print_Extenders);
    if (Model_Has(ParamId::UpdateSW_Auto)) Block(Print_UpdateSW);
    if (Model_Has(ParamId::Keys)) m_y += List(Print_Keys, Get_Key_Count());
    m_y += Round(4.0 * m_page.Line_Height());
    // The footer's line must be on the page, not below its printable area.
    m_y = m_page.Print_NewPageIfNeeded(m_y, 0);
    Print_Footer(m_page, m_x, m_y, true);
}

} // namespace

void Print_Configuration(T_PrintPage& page, const T_ComDevice_Config& doc) {
    TFormDriver(page, doc).Run();
}

} // namespace PrintForm
