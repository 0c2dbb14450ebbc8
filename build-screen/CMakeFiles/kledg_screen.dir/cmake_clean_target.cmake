file(REMOVE_RECURSE
  "libkledg_screen.a"
)
