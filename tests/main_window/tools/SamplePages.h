#pragma once

#include "platform/richtext/RichTextStatus.h"

#include <QList>
#include <QString>

// The heading pages the program ships for the inscriptions "タオル" and
// "お手拭": one heading column set by filler lines and blanks, as a shop
// lays out the noshi of a towel and of a hand towel. The printed pages
// ("Sample1*", "Sample2*") are set for a heading half up to 105 mm wide
// with 4-point filler lines (more of them on the "98/Me" family, whose rich
// edit control draws them thinner); the preview pages ("SampleT*") for the
// main window's preview box with its 2-point lines and 5-point blanks.
struct SamplePage
{
    QString fileName;
    QString heading;
    int spacerLines;
    double spacerPoints;
    int topBlanks;
    double blankPoints;
    double headingPoints;
};

const QList<SamplePage> &samplePages();

// Writes one page into a file as rich text.
platform::RichTextStatus writeSamplePage(const SamplePage &page, const QString &path);
