#pragma once

#include "devicecatalogue.h"

#include <QList>

// Makes a model current for a test and puts the previous one back at the end of the scope,
// so that no test leaves its model behind for the next.
class TDeviceScope final {
public:
    explicit TDeviceScope(quint8 device = 0) : m_saved(u_DevCommand_Base::Get_Current_Device()) {
        if (device != 0) u_DevCommand_Base::Set_Current_Device(device);
    }
    ~TDeviceScope() { u_DevCommand_Base::Set_Current_Device(m_saved); }
    TDeviceScope(const TDeviceScope&) = delete;
    TDeviceScope& operator=(const TDeviceScope&) = delete;

private:
    quint8 m_saved;
};

// The models a user can choose, in catalogue order.
inline QList<quint8> Selectable_Models() {
    QList<quint8> models;
    for (int d = 1; d <= u_DevCommand_Base::DeviceLastRow; ++d)
        if (u_DevCommand_Base::Is_Selectable_Device(d)) models << quint8(d);
    return models;
}
