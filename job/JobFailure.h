#pragma once

#include <QString>

#include <stdexcept>

namespace job {

// A step of a job that could not be done, with what the user is told.
class JobFailure : public std::runtime_error
{
public:
    explicit JobFailure(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace job
