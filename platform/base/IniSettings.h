#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The values of one INI settings file, held in memory: text values under
// "section/key", read from and written to bytes in the layout QSettings
// gives its INI files (sections, escapes, the [General] section, UTF-8), so
// a file written by either reads the same in both. Nothing touches the disk.
//
// A value that is not changed is written back as it stood in the file.
class IniSettings
{
public:
    // badLine: set to the first line (from 1) that is neither a section, a
    // key=value pair nor a comment, 0 when every line was understood.
    static IniSettings parse(const QByteArray &bytes, int &badLine);
    QByteArray toBytes() const;

    // key: "section/key", or a key of the [General] section alone.
    std::optional<QString> value(const QString &key) const;
    // Each returns whether anything changed.
    bool setValue(const QString &key, const QString &text);
    // Removes the key and every key under "key/".
    bool remove(const QString &key);

    QStringList keys() const;

private:
    struct Entry
    {
        QString text;
        // The value as it stood in the file; none once it is changed.
        std::optional<QByteArray> raw;
        // Read as "@Invalid()": the key is there, with no value.
        bool invalid = false;
    };

    QMap<QString, Entry> m_entries;
};

} // namespace platform
