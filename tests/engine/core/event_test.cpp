/*
 * Handlers append letters and numbers to one string, so who was called, in what order and how
 * often can be read as text. The fixture's raise hands that string back and empties it, so an
 * expectation sees only what was heard since the last one. Most tests change the subscribers, or
 * destroy an object, while a raise is running.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

struct Listener : Object {
    explicit Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string& heard;
    char name;
};

class EventTest : public EngineTest {
protected:
    std::string Raise() {
        event.Raise(7);
        return std::exchange(heard, {});
    }

    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'};
    Event<int> event;
};

TEST_F(EventTest, CallsInOrderAndRemovesOneDuplicateAtATime) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::HearNumber);
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "a7a");

    // This removes nothing, since b subscribed with HearNumber. The next line takes out one of a's
    // two entries, the later one, which leaves "a7".
    event.Remove(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "a7");
}

TEST_F(EventTest, ARaiseCallsThosePresentWhenItBegan) {
    Subscription self = event.Add([&] {
        heard += 'x';
        self.Cancel();
        // Although removed here, a is still heard in this raise, while b, added here, waits for
        // the next.
        event.Remove(&a, &Listener::Hear);
        event.Add(&b, &Listener::Hear);
    });
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "xa");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, SkipsAHandlerWhoseObjectWasDestroyedDuringTheRaise) {
    Owned<Listener> victim = MakeOwned<Listener>(heard, 'v');
    event.Add([&] { victim = nullptr; });
    event.Add(victim.Get(), &Listener::Hear);
    EXPECT_EQ(Raise(), "");
}

TEST_F(EventTest, AnOwnerLeavesAllEventsAtOnceEvenThoseThatAreGone) {
    // The temporary event is gone when this statement ends, so the later Cancel acts on a
    // subscription without an event.
    Subscription toGone = Event<>().Add(&a, &Listener::Hear);
    event.Add([&] { a.UnsubscribeAll(); });
    event.Add(&a, [&] { heard += 'l'; });
    event.Add(&b, &Listener::Hear);
    toGone.Cancel();
    EXPECT_EQ(Raise(), "lb");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, AHandlerMayFreeTheEvent) {
    auto doomed = std::make_unique<Event<>>();
    doomed->Add([&] { doomed.reset(); });
    doomed->Add(&a, &Listener::Hear);
    doomed->Raise();
    EXPECT_EQ(heard, "a");
}

TEST_F(EventTest, AFailingHandlerIsLoggedWithItsObjectAndTheNextOneRuns) {
    ExpectError("Listener: broken");
    event.Add(&a, [] { throw std::runtime_error("broken"); });
    event.Add(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, RaiseOnceKeepsOnlyThoseWhoSubscribeAgain) {
    event.Add([&] { event.Add(&b, &Listener::Hear); });
    // RaiseOnce calls a and drops both handlers. Only b, added meanwhile, hears the next raise.
    event.Add(&a, &Listener::Hear);
    event.RaiseOnce(1);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ARefTestsFalseOnceDestroyedAndThrowsOnceFreed) {
    Owned<Listener> owned = MakeOwned<Listener>(heard, 'o');
    Ref<Listener> ref = owned;
    owned = nullptr;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref->name, 'o');
    // Until this step a destroyed object can still be read, though its Ref already tests false.
    Step();
    EXPECT_THROW(ref->Hear(), NullRefError);
    EXPECT_THROW(Ref<Listener>()->Hear(), NullRefError);
}

TEST_F(EventTest, StaticsStartAfreshWithEachApplication) {
    static AppStatic<int> count{5};
    static AppStatic<Event<>> onStart;
    ++*count;
    onStart->Add(&a, &Listener::Hear);
    Restart();
    EXPECT_EQ(*count, 5);
    EXPECT_TRUE(onStart->IsEmpty());
}

} // namespace
} // namespace engine
