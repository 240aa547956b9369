#pragma once

#include "colors.h"
#include "devicecatalogue.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The common shape of the code tables: an image (the coded values with their texts and
// colours) and an availability list that says, in pick-list order, which image rows each
// group of models may choose. Several availability rows may share one image row.
namespace CodeTable {

struct R_Code_Image {
    qint32 Value;
    QStringView Name;
    QStringView Hint;
    TColor Font_Color;
    TColor Back_Color;
};

struct R_Avail {
    u_DevCommand_Base::TDeviceSet Devices;
    quint8 Image_Row;
};

// Name and hint as one two-part text; the bar stays even when the hint is empty.
inline QString Two_Part(QStringView name, QStringView hint) {
    return name % u'|' % hint;
}

// Every availability row must point into its image: checked at compile time.
template <typename Image, std::size_t NI, typename Avail, std::size_t NA>
consteval bool Rows_Valid(const std::array<Image, NI>&, const std::array<Avail, NA>& avail) {
    for (const Avail& a : avail) {
        if (a.Image_Row >= NI) return false;
    }
    return true;
}

// Every image row past the blank row 0 must be offered by some availability row: a row added
// to the image without its place in the pick list fails to compile.
template <typename Image, std::size_t NI, typename Avail, std::size_t NA>
consteval bool Rows_Offered(const std::array<Image, NI>&, const std::array<Avail, NA>& avail) {
    for (std::size_t row = 1; row < NI; ++row) {
        bool offered = false;
        for (const Avail& a : avail)
            offered = offered || a.Image_Row == row;
        if (!offered) return false;
    }
    return true;
}

// Lookups over one image and its availability list, for a given device type.
// Image-row arguments out of range read as nothing: empty text, value 0, row 0's colours.
template <typename Image> class TCodeTable final {
public:
    constexpr TCodeTable(std::span<const Image> image, std::span<const R_Avail> avail)
        : m_image(image), m_avail(avail) {}

    int Count(int device) const {
        int count = 0;
        for (const R_Avail& a : m_avail)
            count += a.Devices.Matches(device) ? 1 : 0;
        return count;
    }

    // Image row of the n-th (1-based) available row, 0 when fewer are available.
    quint8 Row_By_Number(int n, int device) const {
        int seen = 0; // counts up: no n, however small, can overflow it
        for (const R_Avail& a : m_avail) {
            if (a.Devices.Matches(device) && ++seen == n) return a.Image_Row;
        }
        return 0;
    }

    // Image row of the first available row holding value, 0 when none.
    quint8 Row_By_Value(qint32 value, int device) const {
        for (const R_Avail& a : m_avail) {
            const Image* row = Row(a.Image_Row);
            if (row && row->Value == value && a.Devices.Matches(device)) return a.Image_Row;
        }
        return 0;
    }

    const Image* Row(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < m_image.size() ? &m_image[row] : nullptr;
    }

    QString Text(int row) const {
        const Image* r = Row(row);
        return r ? Two_Part(r->Name, r->Hint) : QString();
    }
    qint32 Value(int row) const {
        const Image* r = Row(row);
        return r ? r->Value : 0;
    }
    TColor Font_Color(int row) const { return Safe(row).Font_Color; }
    TColor Back_Color(int row) const { return Safe(row).Back_Color; }

private:
    const Image& Safe(int row) const {
        const Image* r = Row(row);
        return r ? *r : m_image.front();
    }

    std::span<const Image> m_image;
    std::span<const R_Avail> m_avail;
};

} // namespace CodeTable

// The lookups every unit of the common form offers under its own namespace, answered by its
// table for the current device type. Availability is always judged against the current
// model, never against a document's.
#define VELMORA_CODE_TABLE_LOOKUPS(table)                                                      \
    int Get_Count() { return table.Count(u_DevCommand_Base::Get_Current_Device()); }           \
    QString Get_Text(int row) { return table.Text(row); }                                      \
    quint8 Get_Row_By_Number(int n) {                                                          \
        return table.Row_By_Number(n, u_DevCommand_Base::Get_Current_Device());                \
    }                                                                                          \
    quint8 Get_Row_By_Value(qint32 value) {                                                    \
        return table.Row_By_Value(value, u_DevCommand_Base::Get_Current_Device());             \
    }                                                                                          \
    qint32 Get_Value(int row) { return table.Value(row); }                                     \
    TColor Get_Back_Color(int row) { return table.Back_Color(row); }
