/*
 * Reads the inbox from the dynamic model and sends refresh, delete and claim requests to the
 * server. The request methods do not touch the local inbox; they pass the finished call,
 * successful or failed, to the caller's callback. The reading methods fetch the inbox anew on each
 * use and treat a missing one as empty.
 */
#include "systems/inbox/inbox_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/records/inbox_records.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/quest_calls.h"

namespace Velkaro::Core {

void CoreInBoxSystem::Describe(Type<CoreInBoxSystem>& type) {
    type.Inject<&CoreInBoxSystem::_gameDynamicModel>();
    type.Inject<&CoreInBoxSystem::_callFactory>();
}

// Can be null, so the readers below test it. Fetching it each time avoids holding on to an inbox
// that the model has since replaced.
std::shared_ptr<InBoxModel> CoreInBoxSystem::model() const {
    return _gameDynamicModel->GetInbox();
}

void CoreInBoxSystem::Refresh(OnCall onOk, OnCall onFail) {
    Send(*_callFactory->Create<CallInBoxRefresh>(), std::move(onOk), std::move(onFail));
}

void CoreInBoxSystem::Delete(const std::string& messageId, OnCall onOk, OnCall onFail) {
    const auto call = _callFactory->Create<CallInBoxDelete>();
    call->SetMessageId(messageId);
    Send(*call, std::move(onOk), std::move(onFail));
}

void CoreInBoxSystem::Claim(const std::string& messageId, OnCall onOk, OnCall onFail) {
    const auto call = _callFactory->Create<CallInBoxClaim>();
    call->SetMessageId(messageId);
    Send(*call, std::move(onOk), std::move(onFail));
}

// Either callback may be empty and is then skipped. Unlike a bare success signal, the callback
// gets the call itself, so the caller can read the reply or the error from it.
void CoreInBoxSystem::Send(CallBase& call, OnCall onOk, OnCall onFail) {
    call.Call({this,
               [onOk](CallBase& done) {
                   if (onOk)
                       onOk(done);
               }},
              {this, [onFail](CallBase& failed) {
                   if (onFail)
                       onFail(failed);
               }});
}

std::vector<std::string> CoreInBoxSystem::GetMessagesIds() const {
    const auto inbox = model();
    return inbox ? IdsOf(inbox->messages) : std::vector<std::string>();
}

std::vector<std::string> CoreInBoxSystem::GetSortedMessagesIds() const {
    std::vector<std::string> ids = GetMessagesIds();
    // Needs no null test: without an inbox the id list is empty, and the projection below, the
    // only user of this pointer, never runs.
    const auto inbox = model();
    // Sorts by expiration, and being stable it keeps the inbox's order among equals: a, b and c
    // expiring at 300, 100 and 100 come out as b, c, a. An id with a null message counts as 0 and
    // so goes ahead of positive times.
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) {
        const auto message = ValueOr(inbox->messages, id);
        return message ? message->expiration : 0;
    });
    return ids;
}

int CoreInBoxSystem::GetMessageCount() const {
    const auto inbox = model();
    // Reads the inbox's own counter and not the size of the message map, so the two need not
    // agree.
    return inbox ? inbox->message_count.Get() : 0;
}

std::shared_ptr<Message> CoreInBoxSystem::GetMessage(const std::string& messageId) const {
    const auto inbox = model();
    if (!inbox)
        return nullptr;
    auto message = ValueOr(inbox->messages, messageId);
    // A miss is logged only when the inbox holds messages. In an empty inbox a miss is expected
    // and returns null quietly.
    if (!message && !inbox->messages.empty())
        Log::Error("#InBox# The InBoxModel does not contains a message with key: {}", messageId);
    return message;
}

void DIInboxSystemInstaller::InstallBindings(Container& container) {
    container.Bind<CoreInBoxSystem>().As<IInBoxSystem>().Eager();
}

} // namespace Velkaro::Core
