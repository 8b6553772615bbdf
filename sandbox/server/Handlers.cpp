/*
 * Collects what each feature file registers and builds the handler tables from it. Every `Feature`
 * adds its install function during static initialization, and `Feature::all` later runs them all
 * on a fresh `Handlers`.
 */
#include "sandbox/server/Handlers.h"

namespace sandbox {
namespace {

/// Filled before `main`, and only read from then on.
std::vector<void (*)(Handlers&)>& installers() {
    // Made on the first call, so a `Feature` in another file can register whichever file is
    // initialized first.
    static std::vector<void (*)(Handlers&)> list;
    return list;
}

}  // namespace

void Handlers::message(int id, OnMessage handler) {
    if (!messages_.insert_or_assign(id, std::move(handler)).second) replaced_.push_back(id);
}

void Handlers::command(int id, OnCommand handler) {
    if (!commands_.insert_or_assign(id, std::move(handler)).second) replaced_.push_back(id);
}

void Handlers::ignore(int id) {
    ignored_.insert(id);
    // The empty handler makes the id count as handled, while `ignored_` keeps its silence from
    // being reported.
    message(id, [](Session&, FieldReader&) {});
}

void Handlers::after(int id, FollowUp followUp) {
    followUps_.emplace(id, [followUp = std::move(followUp)](Session& session, FieldReader&) { followUp(session); });
}

void Handlers::after(int id, ReadingFollowUp followUp) {
    followUps_.emplace(id, std::move(followUp));
}

void Handlers::tick(Tick tick) {
    ticks_.push_back(std::move(tick));
}

Feature::Feature(void (*install)(Handlers&)) {
    installers().push_back(install);
}

Handlers Feature::all() {
    Handlers handlers;
    for (const auto install : installers()) install(handlers);
    return handlers;
}

}  // namespace sandbox
