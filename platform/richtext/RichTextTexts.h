#pragma once

#include "platform/richtext/EmbeddedObject.h"

#include <QString>

#include <map>

namespace platform {

// How many pictures of a box are stand-ins, by reason.
using PictureStandInCounts = std::map<PictureStandIn, qsizetype>;

// What the user is told about pictures that show as stand-ins.
class RichTextTexts
{
public:
    // One sentence for each reason that has pictures, and that their data
    // is saved as it came; empty when there are none.
    static QString standInNotice(const PictureStandInCounts &counts);
    // Why a file was not embedded: its image does not fit in the budget,
    // takes too long, or the decoder is missing.
    static QString embedRefused(PictureStandIn reason);

    RichTextTexts() = delete;
};

} // namespace platform
