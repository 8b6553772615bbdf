#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cxxabi.h>

#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "windows/WindowTab.h"

namespace nimbo {

/// A class's name as it is written in the code, for the log.
inline std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

/// Which of a window's tabs is shown, the tabs that it has made and the node that the tab shown draws into. A window
/// with tabs derives from it beside `Window`; its tabs (`WindowTab`) ask it which is shown and where to draw. An id
/// without a tab can still be chosen, and shows what the window draws for it itself.
template <class Id, class Tab = HostedTab>
class TabHost {
public:
    using Maker = std::function<std::unique_ptr<Tab>()>;

    Id currentTab() const { return current_; }
    /// Where the tab shown draws; the window sets it as it builds. Before that, or once the window has let it go, it
    /// is a node off the stage, so that a tab drawing too early shows nothing and breaks nothing.
    Node& content() const {
        if (Node* built = content_.get()) return *built;
        if (!unbuilt_) {
            logLine("windows", "tab {} draws before its window has built its content", static_cast<int>(current_));
            unbuilt_ = make<Node>();
        }
        return *unbuilt_;
    }

    /// The tab that shows that id, or null where the window has made none.
    Tab* tab(Id id) const {
        const Entry* entry = find(id);
        if (entry && entry->sharedWith) entry = find(*entry->sharedWith);
        return entry ? entry->tab.get() : nullptr;
    }
    /// That tab as the class that the caller knows it to be: null where none is made, and null with a line in the log
    /// where the tab is of another class.
    template <class T>
    T* tabAs(Id id) const {
        Tab* found = tab(id);
        if (!found) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (!typed) {
            logLine("windows", "tab {} is a {}, not a {}", static_cast<int>(id), className(typeid(*found)),
                    className(typeid(T)));
        }
        return typed;
    }
    /// The tab shown, when it is of that class.
    template <class T>
    T* tabAs() const {
        return dynamic_cast<T*>(tab(current_));
    }

protected:
    explicit TabHost(Id first) : current_(first) {}
    ~TabHost() = default;
    TabHost(const TabHost&) = delete;
    TabHost& operator=(const TabHost&) = delete;

    /// A tab made once, which keeps what its replies brought while the window lives.
    void addTab(Id id, std::unique_ptr<Tab> tab) { entries_.push_back({.id = id, .tab = std::move(tab)}); }
    /// A tab made anew each time that it is chosen, and gone when another is.
    void addTab(Id id, Maker maker) { entries_.push_back({.id = id, .maker = std::move(maker)}); }
    /// That id is shown by the tab of another.
    void shareTab(Id id, Id with) { entries_.push_back({.id = id, .sharedWith = with}); }
    void setContent(Node* content) { content_ = content; }
    /// Takes the content out of the window, for a window that builds a new one for each tab.
    void dropContent() {
        if (Node* built = content_.get()) built->detach();
        content_ = nullptr;
    }
    /// Null until the window has built its content, and once it has gone.
    Node* builtContent() const { return content_.get(); }

    /// Shows that id without asking for its data, as when the opener has asked for it already.
    void turnTo(Id id) {
        for (Entry& entry : entries_) {
            if (entry.maker) entry.tab.reset();
        }
        current_ = id;
        if (Entry* entry = find(id); entry && entry->maker) entry->tab = entry->maker();
    }
    /// Shows that id, and its tab asks for what it shows.
    void choose(Id id) {
        turnTo(id);
        if (Tab* chosen = tab(id)) chosen->request();
    }
    /// Every tab made lets go of what it holds.
    void forgetTabs() {
        eachTab([](Tab& each) { each.forget(); });
    }
    template <class Visit>
    void eachTab(Visit&& visit) const {
        for (const Entry& entry : entries_) {
            if (entry.tab) visit(*entry.tab);
        }
    }

private:
    struct Entry {
        Id id;
        std::unique_ptr<Tab> tab;
        Maker maker;
        std::optional<Id> sharedWith;
    };

    Entry* find(Id id) {
        const auto found = std::ranges::find(entries_, id, &Entry::id);
        return found == entries_.end() ? nullptr : &*found;
    }
    const Entry* find(Id id) const {
        const auto found = std::ranges::find(entries_, id, &Entry::id);
        return found == entries_.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries_;
    Id current_;
    Weak<Node> content_;
    /// What `content()` gives while there is no content: kept off the stage, and made only when asked for.
    mutable Ref<Node> unbuilt_;
};

}  // namespace nimbo
