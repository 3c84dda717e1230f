#pragma once

#include "platform/pictures/PictureDecoder.h"

#include <vector>

namespace platform {

// One action of the user's that reads several documents (社名の登録's two
// company-name boxes, a name file checked and then opened, a job's heading
// and embedded file): while one lives on a thread, every read there
// decodes its pictures in the action's one decoder and within its one time
// limit, so that the action keeps the user from the program for
// PictureDecoder::TimeLimitMs of the decoder's work at most, not for that
// much for each read. A picture the action has decoded (the same bytes, at
// the same size, within the same budget) is not decoded again. Reads in an
// event loop the thread enters later (a message box's) are not the
// action's; an action opened inside another on the same loop is part of it.
class PictureDecodeAction
{
public:
    PictureDecodeAction();
    ~PictureDecodeAction();
    PictureDecodeAction(const PictureDecodeAction &) = delete;
    PictureDecodeAction &operator=(const PictureDecodeAction &) = delete;

    // The action a read made now on this thread is part of, if any.
    static PictureDecodeAction *current();

private:
    friend class PictureDecoder;

    void startEarly();
    PictureReply decode(const PictureRequest &request);

    struct Decoded
    {
        PictureRequest request;
        PictureReply reply;
    };

    PictureDecoder m_decoder;
    std::vector<Decoded> m_decoded;
    PictureDecodeAction *m_outer;
    int m_loopLevel;
};

} // namespace platform
