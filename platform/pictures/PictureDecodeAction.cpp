/*
 * Keeps a per-thread chain of live actions: each constructor records the innermost one as its
 * outer and the thread's event-loop level, then becomes the innermost, and the destructor restores
 * the outer. current() gives the innermost only at the loop level it was made at, and decode()
 * reuses earlier replies before asking the shared decoder.
 */
#include "platform/pictures/PictureDecodeAction.h"

#include <QThread>

namespace platform {

namespace {

thread_local PictureDecodeAction *innermost = nullptr;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

PictureDecodeAction::PictureDecodeAction()
    : m_outer(innermost)
    , m_loopLevel(loopLevel())
{
    innermost = this;
}

PictureDecodeAction::~PictureDecodeAction()
{
    innermost = m_outer;
}

PictureDecodeAction *PictureDecodeAction::current()
{
    // An action made at loop level 1 is not returned while a nested loop at level 2 runs, such as
    // a message box's.
    return innermost && innermost->m_loopLevel == loopLevel() ? innermost : nullptr;
}

void PictureDecodeAction::startEarly()
{
    m_decoder.startEarly();
}

PictureReply PictureDecodeAction::decode(const PictureRequest &request)
{
    for (const Decoded &decoded : m_decoded) {
        // A cached reply is reused only when budget, size and bytes all match.
        if (decoded.request.budgetBytes == request.budgetBytes && decoded.request.most == request.most
            && decoded.request.data == request.data)
            return decoded.reply;
    }
    PictureReply reply = m_decoder.decode(request);
    // Every new request is kept for the action's lifetime, so the list grows with each distinct
    // picture.
    m_decoded.push_back({request, reply});
    return reply;
}

} // namespace platform
