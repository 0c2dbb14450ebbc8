file(REMOVE_RECURSE
  "libkledg_features.a"
)
