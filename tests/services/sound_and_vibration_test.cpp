#include "platform/haptics.h"
#include "runtime/effects/feedback_effects.h"
#include "runtime/game_manager.h"
#include "runtime/level_controller.h"
#include "services/services_fixture.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

class SoundAndVibrationTest : public ServicesTest {
 protected:
  // The preparation has to be added before Start, since a launch takes its platform from it.
  SoundAndVibrationTest() {
    struct Counter : Haptics {
      explicit Counter(int& count) : count(count) {}
      void Pulse() override { ++count; }
      int& count;
    };
    AlsoPrepare([this](Platform& platform) { platform.haptics = std::make_unique<Counter>(pulses_); });
    Start();
  }

  /// Those since the last look, after waiting.
  int PulsesWithin(float seconds) {
    stage().Wait(seconds);
    return std::exchange(pulses_, 0);
  }
  // Effects first, then music, so (-80, -10) means muted effects with the music still on.
  static Vec2 Volumes() { return {sound().mainMix->Volume("SFXVol"), sound().mainMix->Volume("MusicVol")}; }
  // Looked up at each call, because a test may restart the game in between.
  static SoundManager& sound() { return *SoundManager::Ins; }
  static VibrateManager& vibration() { return *VibrateManager::Ins; }

 private:
  int pulses_ = 0;
};

TEST_F(SoundAndVibrationTest, SwitchesOnlyMuteAndSurviveARestart) {
  EXPECT_EQ(Volumes(), Vec2(0, -10));
  EXPECT_FALSE(sound().TurnOnOffSFX());
  EXPECT_FALSE(vibration().TurnOnOffVibrate());
  EXPECT_EQ(Volumes(), Vec2(-80, -10));
  platform().store->SetInt("IsMusicOn", 2);

  Start();
  EXPECT_EQ(Volumes(), Vec2(-80, -80)) << "only 1 is on";
  // Muting works through the volume alone; the music goes on playing unheard.
  EXPECT_TRUE(sound().musicSource->isPlaying());
  Vibrate();
  EXPECT_EQ(PulsesWithin(0), 0);
}

TEST_F(SoundAndVibrationTest, ThePoolReusesOnlySourcesThatHaveEnded) {
  AudioSource& loop = sound().PlaySFX(SoundManager::kButton, false, nullptr, true);
  AudioSource& paused = sound().PlaySFX(SoundManager::kButton, false);
  AudioSource& once = sound().PlaySFX(SoundManager::kButton, false);
  sound().PauseAudioSource(paused);
  stage().Wait(3);
  EXPECT_TRUE(loop.isPlaying());
  // After three seconds the single sound has ended, while the loop still plays and the paused one
  // is merely held, so neither may be handed out.
  EXPECT_EQ(&sound().GetAudioSource(), &once);

  sound().UnPauseAudioSource(paused);
  EXPECT_TRUE(paused.isPlaying());
  stage().Wait(3);
  // Both one-off sources are free now, and the one made earlier is taken. The pool has not grown
  // past three.
  EXPECT_EQ(&sound().GetAudioSource(), &paused);
  EXPECT_EQ(sound().sources().size(), 3);
}

TEST_F(SoundAndVibrationTest, SeriesAndLoopsPulseOnScaledTimeUntilStopped) {
  vibration().VibrateLong(0.1f, 0.35f);
  // The first pulse comes at once: 0, 0.1, 0.2 and 0.3 seconds make four within 0.35.
  EXPECT_EQ(PulsesWithin(1), 4);

  vibration().VibrateLoop(0.5f);
  // Pulses at 0, 0.5 and 1 second.
  EXPECT_EQ(PulsesWithin(1.25f), 3);
  stage().scene().time().scale = 0;
  EXPECT_EQ(PulsesWithin(1), 0);
  stage().scene().time().scale = 1;
  vibration().TurnOnOffVibrate(false);
  EXPECT_EQ(PulsesWithin(1), 0);
  vibration().TurnOnOffVibrate(true);
  EXPECT_EQ(PulsesWithin(1), 2) << "the switch does not cancel the loop";

  vibration().VibrateLong(0.1f, 9);
  vibration().StopAllVibrate();
  // The first pulse of the new series came before the stop. A loop left running would have added
  // more.
  EXPECT_EQ(PulsesWithin(1), 1);
}

TEST_F(SoundAndVibrationTest, ALevelsLoopEndsWithTheLevel) {
  stage().StartLevel({});
  // Added to the level's own object, so it ends when the replay replaces the level. The one pulse
  // is the immediate first.
  GameManager::Ins->level()->object().Add<LoopVibrateEffectController>().Play({});
  GameManager::Ins->OnReplay();
  EXPECT_EQ(PulsesWithin(1), 1);
}

}  // namespace
}  // namespace fb
