#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <bitset>
#include <vector>

// How well each model would take a text that names no model of its own: which of its
// parameter lines a model would not keep, so that the user can choose knowing it.
namespace u_DevCommand_Base {

struct TModelFit {
    quint8 Device = 0;
    // How many parameter lines of some model this one does not keep (a key it lacks, an
    // index beyond its range, or a later line for the same entry, as when a numbered
    // parameter is a single one for this model): reading the text for it drops them, and
    // saving then leaves them out.
    qsizetype Not_Kept = 0;
    // The first Max_Shown of them, as they stand in the text.
    QStringList Not_Kept_Lines;
    // The model's parameters that no line of the text assigns, of those whose lines every
    // text written for the model holds: what saving would add.
    int Not_Given = 0;

    static constexpr int Max_Shown = 500;
};

// A text read once for every selectable model.
class TModelFits {
public:
    // The Windows-1251 bytes of a text, a NUL ending a line as it does for the parse.
    explicit TModelFits(const QByteArray& bytes);

    // Whether some line is a parameter line of some model: without one, any model reads the
    // text alike (as its defaults) and loses nothing.
    bool Any() const { return !m_lines.empty(); }
    TModelFit Of(quint8 device) const;
    // Among the models that keep the most lines: one whose every parameter the text assigns
    // (as in a file written for it), else current, else the one the text covers best; the
    // first in the catalogue among equals.
    quint8 Closest(quint8 current) const;

private:
    // A line that some model keeps, and which models keep it (bit = device type).
    struct TLine {
        qsizetype From;
        qsizetype Size;
        quint32 Kept_By;
    };
    // A line that starts with a key of some model: where its first word is, and the rows
    // of its key part by model.
    struct TKeyLine {
        qsizetype From;
        qsizetype Size;
        qsizetype Word_From;
        qsizetype Word_Size;
        const std::array<qint16, 32>* Rows;
    };

    void Keep_Last(const std::vector<TKeyLine>& lines);

    QByteArray m_bytes;
    std::vector<TLine> m_lines;
    std::array<std::bitset<128>, 32> m_given{}; // per model, the parameters some line assigns
};

} // namespace u_DevCommand_Base
