// The bus: identity of listeners, snapshot dispatch, nesting, failures, typed arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/Send.h"
#include "support/GameTest.h"

namespace {
// Listeners append their names here as they run, so the order and number of calls on the bus can
// be compared as one list. Tests register handlers of Listener objects for a message type, post it
// through the fixture and check this list. It is shared by the tests in this file, so the fixture
// empties it before each one.
std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  void OnMsg(const MsgArgs&) { g_calls.push_back(name); }
  void OnMsgUnregisterSelf(const MsgArgs&) {
    g_calls.push_back(name);
    // A freshly built callback is enough to unregister, since owner and handler identify the
    // listener.
    Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(this, &Listener::OnMsgUnregisterSelf));
  }
  void OnMsgRegisterOther(const MsgArgs&) {
    g_calls.push_back(name);
    // The field other must be set before this handler runs.
    Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(other, &Listener::OnMsg));
  }
  // Writes a mark before and after the inner message, so whatever the inner listeners add lands
  // between the two.
  void OnMsgNested(const MsgArgs&) {
    g_calls.push_back(name + ">");
    Send::SendMsg(SendType::RefreshLevel);
    g_calls.push_back(name + "<");
  }
  void OnMsgThrow(const MsgArgs&) { throw std::runtime_error("listener failed"); }
  Listener* other = nullptr;
};

class SendTest : public dgtest::GameTest {
 protected:
  SendTest() { g_calls.clear(); }
  // The arguments only make the message realistic; the handlers here ignore them.
  void Post() { Send::SendMsg(SendType::UseProp, MsgArgs::Of(1, true)); }
};
}  // namespace

TEST_F(SendTest, DuplicatesAndFreshEqualListeners) {
  Listener a{"a"};
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&a, &Listener::OnMsg));
  // The second registration of an equal listener is dropped, so one post gives one call.
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&a, &Listener::OnMsg));
  Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));

  // A separately made listener with the same owner and handler removes the registered one.
  Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(&a, &Listener::OnMsg));
  Post();
  // The list was not cleared, so a size of 1 means that the second post added nothing.
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_TRUE(Send::Instance().HasList(SendType::UseProp));  // the list stays, empty

  // Same owner, other handler: a different listener.
  Listener b{"b"};
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&b, &Listener::OnMsg));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&b, &Listener::OnMsgNested));
  EXPECT_EQ(Send::Instance().ListenerCount(SendType::UseProp), 2u);
  // Unregistering the unknown and posting the unheard are harmless.
  Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack(&b, &Listener::OnMsg));
  Send::SendMsg(SendType::TimeUpdate);
}

// A dispatch works on the listeners present when it began. In the first post, self removes itself
// without tail being skipped, and late is added but not yet called. In the second, self is gone
// and late runs last, as the newest entry.
TEST_F(SendTest, ChangesDuringDispatchAffectOnlyLaterDispatches) {
  Listener self{"self"}, adder{"adder"}, late{"late"}, tail{"tail"};
  adder.other = &late;
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&self, &Listener::OnMsgUnregisterSelf));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&adder, &Listener::OnMsgRegisterOther));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&tail, &Listener::OnMsg));
  Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "adder", "tail"}));
  g_calls.clear();
  Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "tail", "late"}));
}

TEST_F(SendTest, ARemovedLaterListenerIsStillCalledInThatDispatch) {
  Listener first{"first"}, second{"second"};
  // A lambda has no member pointer to compare, so a text takes the handler's place in the
  // listener's identity.
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&first, "drop second", [&](const MsgArgs&) {
                      g_calls.push_back("first");
                      Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(&second, &Listener::OnMsg));
                    }));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&second, &Listener::OnMsg));
  Post();
  Post();
  // The first post still reaches second although first has just removed it; the second post calls
  // first alone.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(SendTest, NestedDispatchRunsToCompletionFirst) {
  Listener outer{"outer"}, after{"after"}, inner{"inner"};
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&outer, &Listener::OnMsgNested));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&after, &Listener::OnMsg));
  Send::RegisterMsg(SendType::RefreshLevel, BroadcastCallBack(&inner, &Listener::OnMsg));
  Post();
  // The inner message is delivered inside SendMsg, before outer resumes and before after gets its
  // turn.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer>", "inner", "outer<", "after"}));
}

TEST_F(SendTest, AFailingListenerEndsTheDispatchAndReachesTheSender) {
  Listener bad{"bad"}, after{"after"};
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&bad, &Listener::OnMsgThrow));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(&after, &Listener::OnMsg));
  // The exception passes through SendMsg to the caller, and listeners later in the list are not
  // called.
  EXPECT_THROW(Post(), std::runtime_error);
  EXPECT_TRUE(g_calls.empty());
  // The bus is still usable afterwards.
  Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(&bad, &Listener::OnMsgThrow));
  Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"after"}));
}

TEST_F(SendTest, ArgumentsAreReadByPositionAndExactType) {
  MsgArgs args = MsgArgs::Of(3, true, std::string("00:00:30"));
  EXPECT_EQ(args.Get<int>(0), 3);
  EXPECT_TRUE(args.Get<bool>(1));
  EXPECT_EQ(args.Get<std::string>(2), "00:00:30");
  try {
    // An int is not converted to bool: the stored type must match exactly, and the error names the
    // position and both types.
    args.Get<bool>(0);
    FAIL();
  } catch (const MsgArgError& e) {
    EXPECT_STREQ(e.what(), "message argument 0 is int, not bool");
  }
  // Three arguments occupy positions 0 to 2, so position 3 throws the same error type as a wrong
  // type does.
  EXPECT_THROW(args.Get<int>(3), MsgArgError);
  EXPECT_THROW(MsgArgs{}.Get<int>(0), MsgArgError);
}
