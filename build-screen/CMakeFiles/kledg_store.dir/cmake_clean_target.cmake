file(REMOVE_RECURSE
  "libkledg_store.a"
)
