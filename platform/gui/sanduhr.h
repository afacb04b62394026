#pragma once
// The wait cursor for the time a long command runs.
//
//   {
//     sanduhr s;
//     ...  // any return or exception path puts the cursor back
//   }
//
// Guards nest without stacking: the outermost one sets the one override cursor, inner
// ones do nothing, and the cursor comes back when the outermost guard ends. GUI thread
// only; without a GUI application the guard does nothing.
class sanduhr {
 public:
  sanduhr();
  ~sanduhr();
  sanduhr(const sanduhr&) = delete;
  sanduhr& operator=(const sanduhr&) = delete;

  // Guards alive now.
  static int tiefe();

 private:
  bool gesetzt_ = false;
};
