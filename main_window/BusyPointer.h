#pragma once

namespace mainwindow {

// The hourglass over the program while a job works; back to the normal
// pointer when asked and, at the latest, when the job's pointer goes.
class BusyPointer
{
public:
    BusyPointer() = default;
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void show();
    void restore();

private:
    bool m_shown = false;
};

} // namespace mainwindow
