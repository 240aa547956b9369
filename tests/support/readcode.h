#pragma once

#include "readresult.h"

// A reader's answer as one number, for tables of cases: Read_Ok, or the fault's code.
inline constexpr int Read_Ok = -1;

template <typename T> int Read_Code(const TRead<T>& read) {
    return read ? Read_Ok : int(read.Fault().Code);
}
