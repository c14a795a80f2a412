#include "engine/stores.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/base/program_folder.h"
#include "platform/host/host.h"

namespace qv::engine {

cINI& RuleStore() {
    static cINI store;
    return store;
}

cINI& GuardStore() {
    static cINI store;
    return store;
}

std::string RuleStorePath() { return base::programFolder() + "\\Data\\Firewall.qvl"; }
std::string GuardStorePath() { return base::programFolder() + "\\Data\\Guard.qvl"; }

namespace {
// Markers made and not yet stored, in the order they were made.
std::vector<std::string>& pendingMarkers() {
    static std::vector<std::string> keys;
    return keys;
}
}  // namespace

bool AlreadyAsked(int index) { return AlreadyAsked(Connections(), index); }

bool AlreadyAsked(const ConnectionTable& table, int index) {
    const ConnectionRecord* r = table.at(index);
    if (!r) return true;
    const std::string key = r->AppPath + r->LocalPort + r->RemotePort + r->RemoteAddress;
    // Keys compare as the file compares them, without regard to case.
    auto& pending = pendingMarkers();
    if (std::any_of(pending.begin(), pending.end(), [&](const std::string& k) { return base::equalsNoCase(k, key); }))
        return true;
    cINI& store = RuleStore();
    store.Section("ALREADY");
    store.Key(key);
    store.Default("-");
    if (store.Value() == "YES") return true;
    pending.push_back(key);
    return false;
}

void WriteAskedMarkers() {
    auto& pending = pendingMarkers();
    if (pending.empty()) return;
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(pending.size());
    for (std::string& key : pending) entries.emplace_back(std::move(key), "YES");
    pending.clear();
    cINI& store = RuleStore();
    store.Section("ALREADY");
    store.Values(entries);
}

void ClearAskedMarkers() {
    pendingMarkers().clear();
    cINI& store = RuleStore();
    store.Section("ALREADY");
    store.DeleteSection();
}

bool IsTrustedNetwork(std::string_view remoteAddress) {
    cINI& store = GuardStore();
    store.Section("NETWORKING");
    store.Default("-");
    store.Key(remoteAddress);
    return store.Value() == "TRUSTED";
}

void CheckAppStamp(std::string_view appPath) {
    if (appPath.empty()) return;
    cINI& store = RuleStore();
    store.Section("CRC32");
    store.Key(appPath);
    store.Default("-");
    if (store.Value() != "-") return;
    auto when = host::currentHost().fileModified(appPath);
    if (!when) return;
    store.Value(base::DateTimeText(*when));
}

}  // namespace qv::engine
