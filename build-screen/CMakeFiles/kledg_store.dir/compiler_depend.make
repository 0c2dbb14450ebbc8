# Empty compiler generated dependencies file for kledg_store.
# This may be replaced when dependencies are built.
