/*
 * Mirrors the front across a fold that takes half of its turn, and holds this object in place
 * throughout.
 */
#include "ui/effects/curl_ef.h"

namespace fb {

void CurlEf::LateUpdate() {
  Pin();
  const float corner = AngleOf(_Front->localPosition());
  if (corner <= 0 || corner >= 90) return;

  // At a corner of 60 degrees the front turns by -60, the mask by -30, and the shadow stands at
  // 60.
  const float turn = (90 - corner) * -2;
  _Front->SetAngle(turn);
  _Mask->SetPosition(mix(object().position(), _Front->position(), 0.5f));
  _Mask->SetAngle(turn / 2);
  _GradOutter->SetPosition(_Mask->position());
  _GradOutter->SetAngle(turn / 2 + 90);
  Pin();  // the mask may be an ancestor
}

void CurlEf::Pin() {
  object().SetPosition(_Pos);
  object().SetAngle(0);
}

}  // namespace fb
