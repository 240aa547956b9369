#include "log_ring.h"

namespace Log_Ring {

namespace {

const TLog_Stat& At(const std::array<TLog_Stat, File_Count>& files, quint8 n) {
    return files[static_cast<std::size_t>(n - 1)];
}

// A smaller file is the one being filled, as long as it is not full itself.
bool Is_Smaller(const TLog_Stat& file, qint64 limit) {
    return file.Size < Full_Size && file.Size < limit;
}

// Every non-empty file is full: the device has just gone on from the one it wrote last.
quint8 Written_Last(const std::array<TLog_Stat, File_Count>& files) {
    quint8 best = 0;
    for (quint8 n = 1; n <= File_Count; ++n) {
        const TLog_Stat& file = At(files, n);
        if (file.Size > 0 && (best == 0 || file.Date > At(files, best).Date)) best = n;
    }
    return best;
}

quint8 Next_Non_Empty(const std::array<TLog_Stat, File_Count>& files, quint8 current) {
    for (quint8 n = After(current); n != current; n = After(n))
        if (At(files, n).Size != 0) return n;
    return current;
}

} // namespace

TLog_Ring Decide(const std::array<TLog_Stat, File_Count>& Files) {
    TLog_Ring ring;
    qint64 bestSize = 0;
    qint64 bestDate = 0;
    for (quint8 n = 1; n <= File_Count; ++n) {
        const TLog_Stat& file = At(Files, n);
        if (file.Size > 0 && (ring.Smallest == 0 || Is_Smaller(file, bestSize))) {
            ring.Smallest = n;
            bestSize = file.Size;
        }
        if (file.Exists && (ring.Newest == 0 || file.Date > bestDate)) {
            ring.Newest = n;
            bestDate = file.Date;
        }
    }
    if (ring.Smallest != 0)
        ring.Current = bestSize < Full_Size ? ring.Smallest : Written_Last(Files);
    else
        ring.Current = ring.Newest != 0 ? ring.Newest : 1;
    ring.First = Next_Non_Empty(Files, ring.Current);
    return ring;
}

} // namespace Log_Ring
